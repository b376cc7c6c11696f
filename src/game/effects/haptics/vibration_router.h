#pragma once

#include <cstdint>
#include <vector>

#include "game/shell/router.h"
#include "game/shell/scene_singleton.h"
#include "game/shell/window.h"

class BaseItemView;
class HapticsExample;

// Holds the scene's haptic feedback.
class VibrationController : public SceneSingleton<VibrationController> {
public:
    Ref<class HapticsExample> HapticsExample;
};

class VibrationWindow : public AbstractWindowUi {};

// Lets the player feel every spawned bomb go off.
class VibrationRouter : public IRouter {
public:
    void Init() override;

    // Straight to the vibrator.
    static void Vibrate();
    static void Vibrate(std::int64_t milliseconds);
    static void Vibrate(const std::vector<std::int64_t>& pattern, int repeat);

private:
    void OnAdded(Ref<BaseItemView> view);
    void OnExploded();
};
