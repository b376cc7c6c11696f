#pragma once

#include <functional>

#include "game/prelude.h"

// A bullet. It deals its own damage, so its contacts never count as impacts.
class BulletEntity2D : public Component {
public:
    // When set and false for a struck collider, the bullet flies on without damaging it.
    std::function<bool(Ref<engine::Collider>)> ConditionalBeforeDamage;
};
