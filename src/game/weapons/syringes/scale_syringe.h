#pragma once

#include "game/weapons/syringes/syringe_entity_2d.h"

// Enlarges the one entity that it pierces. It never collides with a limb, so what swells around it does not push it.
class ScaleSyringe : public SyringeEntity2D {
public:
    float scaleMultiplier = 1.2f;

    bool CanPenetrate(Ref<engine::Collider> other) const override;
    void OnInjectStart(Ref<PhysicalEntity2D> target) override;

    void OnCreate() override;
    void OnStart() override;

protected:
    void OnUpdate() override;
};
