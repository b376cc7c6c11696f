#pragma once

namespace engine {

inline constexpr float kFrameSeconds = 1.0f / 60.0f;
inline constexpr float kPhysicsStepSeconds = 0.02f;

// The clocks. Only the Application moves them; everyone else reads them through Time.
struct Clock {
    double Game = 0.0;
    double Physics = 0.0;
    double Real = 0.0;
    float Delta = 0.0f;
    float RealDelta = 0.0f;
    // The real time of the last frame that was drawn, and how long after the one before it that was.
    double LastDraw = 0.0;
    float DrawInterval = kFrameSeconds;
    float Scale = 1.0f;
    int Frame = 0;
    bool InPhysicsStep = false;
    // How often the host should draw. A frame of the game is kFrameSeconds whatever this is.
    int TargetFrameRate = 60;
};

namespace Time {

// Game time stands still while the scale is 0. Inside a physics step these two give the step's time and length.
float Now();
float Delta();
// Real time runs from the start of the Application whatever the scale; it is read once a frame.
float Real();
float RealDelta();
// Real time between the last two drawings: a slow display runs several frames for each.
float DrawInterval();
int Frame();
float Scale();
// A negative or non-finite scale is refused.
void SetScale(float scale);

}  // namespace Time
}  // namespace engine
