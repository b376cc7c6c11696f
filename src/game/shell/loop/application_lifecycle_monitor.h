#pragma once

#include "game/prelude.h"

// Turns the application's notifications into events, for plain objects, which get no hooks.
class ApplicationLifecycleMonitor : public Component {
public:
    Event<bool> OnApplicationPaused;
    Event<bool> OnApplicationFocused;
    Event<> OnDestroyed;

private:
    void OnPause(bool paused) override { OnApplicationPaused.Raise(paused); }
    void OnFocus(bool focused) override { OnApplicationFocused.Raise(focused); }
    void OnDestroy() override { OnDestroyed.Raise(); }
};
