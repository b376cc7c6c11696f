#pragma once

#include "game/shell/scene_singleton.h"

// Samples the frame rate twice a second, shows it in a corner, and announces a low one just after the start.
class FPSController : public SceneSingleton<FPSController> {
public:
    Event<> LowFPS;

    float FPS() const { return _fps; }

protected:
    void OnCreateInstance() override;
    void OnStart() override;
    void OnLateFrame() override;

private:
    Routine SampleRoutine();

    float _fps = 0.0f;
    float _amount = 0.0f;
};
