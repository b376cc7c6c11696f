#pragma once

#include "engine/core/curve.h"
#include "game/prelude.h"

// How the camera shakes for one kind of blast.
class CameraShakeConfig : public engine::Asset {
public:
    float Duration = 0.5f;
    float Magnitude = 0.1f;
    bool EnablePositionShake = true;
    bool EnableRotationShake = false;
    // Degrees for each unit of the shake's strength.
    float RotationMagnitude = 1.0f;

    // The camera reads neither: its shake jumps every frame and fades linearly.
    float Frequency = 10.0f;
    engine::Curve DampingCurve = engine::Curve::EaseInOut(0.0f, 1.0f, 1.0f, 0.0f);
};
