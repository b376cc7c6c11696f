#pragma once

#include "engine/scene/layers.h"

namespace content {

// The main camera, and the controllers behind touch, the tools and spawning.
void AddInteraction();

// What a finger can land on in the room.
engine::LayerMask PickableLayers();

}  // namespace content
