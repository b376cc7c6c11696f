#pragma once

#include "engine/render/camera.h"

// Makes an effect's camera see what the main one sees, against a clear background.
inline void FollowView(engine::Camera& effect, const engine::Camera& main) {
    effect.OrthographicSize = main.OrthographicSize;
    effect.Background = engine::kClear;
    effect.Object().SetPose(main.Position(), main.Object().Angle());
}
