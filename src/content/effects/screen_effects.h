#pragma once

#include "game/prelude.h"

namespace content {

// The cameras of the bloom layer and the pixel layer, and the images that show what they draw, under the interface.
// The main camera has to be there already: it hands the pixel layer over.
void AddScreenEffects(SceneObject& parent);

}  // namespace content
