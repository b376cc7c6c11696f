#pragma once

#include "game/shell/scene_singleton.h"

// Samples the frame rate twice a second, shows it at its Anchor, and announces a low one just after the start.
class FPSController : public SceneSingleton<FPSController> {
public:
    Event<> LowFPS;
    // The point of the screen that the label keeps to, from (0, 0) at its bottom left to (1, 1), as a box's anchor: the
    // same point of the label lies there, a few pixels in from the screen's edges.
    Vec2 Anchor{0.0f, 1.0f};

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
