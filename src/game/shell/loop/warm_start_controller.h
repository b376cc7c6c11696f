#pragma once

#include <functional>

#include "game/shell/scene_singleton.h"

// Marks a short window after the start and after each return from the background, and defers work until it closes.
class WarmStartController : public SceneSingleton<WarmStartController> {
public:
    int startWarmFrames = 1;
    float startWarmSeconds = 0.0f;
    int resumeWarmFrames = 2;
    float resumeWarmSeconds = 0.35f;

    static Ref<WarmStartController> Instance() { return RecordedInstance(); }
    static bool IsWarmingUp() { return Instance() && Instance()->_isWarmingUp; }
    // At once when no window is open.
    static void RunAfterWarmEnd(std::function<void()> action);

    void BeginWarm(int frames, float seconds);

private:
    void OnCreateInstance() override { engine::KeepAcrossScenes(Object()); }
    void OnStart() override { BeginWarm(startWarmFrames, startWarmSeconds); }
    void OnPause(bool paused) override;
    void OnFrame() override;

    void EnqueueAfterWarm(std::function<void()> action);
    void FlushAfterWarmActions();

    bool _isWarmingUp = false;
    int _warmUntilFrame = 0;
    float _warmUntilTime = 0.0f;
    std::vector<std::function<void()>> _afterWarmActions;
};
