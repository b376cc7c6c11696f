#pragma once

#include "game/entities/core/physical_entity_2d.h"

// A blade or tool that penetrates what it strikes, and sticks in it.
class ToolEntity : public Game::Core::PhysicalEntity2D {
public:
    float penetrationBaseDamage = 0.0f;

    // Whether a character holds it.
    void SetHeld(bool isHeld);
};
