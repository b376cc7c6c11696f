#pragma once

#include "game/entities/core/physical_entity_2d.h"

class BulletEntity2D;

// A gun that fires by itself while it is active.
class GunEntity2D : public Game::Core::PhysicalEntity2D {
public:
    // Raised for each bullet, before it is scaled and sent off.
    Event<Ref<BulletEntity2D>> Created;
    bool isActive = false;

    virtual void Activate(bool enabled) { isActive = enabled; }
};
