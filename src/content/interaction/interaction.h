#pragma once

#include <string_view>

#include "engine/scene/layers.h"

namespace content {

// Stops the camera, and nothing else: no body, finger or particle meets it.
inline constexpr std::string_view kCameraFenceLayer = "Camera Fence";

// The main camera, and the controllers behind touch, the tools and spawning.
void AddInteraction();

// What a finger can land on in the room.
engine::LayerMask PickableLayers();

}  // namespace content
