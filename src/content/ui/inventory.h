#pragma once

#include "game/prelude.h"

namespace content {

// The template of an item's button.
void DefineInventory();
// The drawer with its tabs, which the routers fill.
void AddInventory(SceneObject& canvas);

}  // namespace content
