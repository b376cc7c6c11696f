#pragma once

#include "game/prelude.h"

namespace Game::Core {
class PhysicalEntity2D;
}

// A spray of blood that leaves decals where its drops land.
class BloodParticle : public Component {
public:
    // The entity that bleeds, if any.
    Ref<Game::Core::PhysicalEntity2D> PhysicalEntity2D;
};
