#pragma once

#include "game/prelude.h"

// The collider that a finger at a world point means: that of what is drawn on top, except that a block locked to the
// grid gives way to anything behind it. Empty when there is none, or nothing but several locked blocks.
Ref<engine::Collider> PickCollider(Vec2 point, engine::LayerMask mask);

bool IsOnGridBlock(const engine::Collider& collider);
