#pragma once

#include "game/weapons/syringes/syringe_entity_2d.h"

// Shows a character's smile, and widens it with each further injection.
class SmileSyringe : public SyringeEntity2D {
public:
    // In any case.
    std::string smilePointName = "Smile";

    void OnInjectStart(Ref<PhysicalEntity2D> target) override;
};
