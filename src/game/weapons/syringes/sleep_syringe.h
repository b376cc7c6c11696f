#pragma once

#include "game/weapons/syringes/syringe_entity_2d.h"

// Puts a character to sleep, or wakes one that sleeps.
class SleepSyringe : public SyringeEntity2D {
public:
    void OnInjectStart(Ref<PhysicalEntity2D> target) override;
};
