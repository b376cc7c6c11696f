#pragma once

#include <vector>

#include "game/entities/core/physical_entity_2d.h"

class HumonoidController;

// The physical entity of one limb: it bleeds, bruises and shows its bone.
class Flesh : public Game::Core::PhysicalEntity2D {
public:
    Ref<class HumonoidController> HumonoidController;

    void Accept(IEntityVisitor& visitor) override;

    // Everything but limbs that has entered the limb's triggers.
    const std::vector<Ref<PhysicalEntity2D>>& Entities() const { return _entities; }
    // Puts a blood decal on the limb and hangs it under `parent`; true when one was made.
    bool CreateParticleBloodOn(Vec2 point, Ref<SceneObject> parent);

private:
    std::vector<Ref<PhysicalEntity2D>> _entities;
};
