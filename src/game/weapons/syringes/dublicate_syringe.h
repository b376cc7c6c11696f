#pragma once

#include "game/weapons/syringes/syringe_entity_2d.h"

// A syringe that has what it pierces copied.
class DublicateSyringe : public SyringeEntity2D {
public:
    // While set, an injection does nothing.
    bool IsClone = false;

    void MarkAsClone();
    // Stops the bodies of a fresh copy, and disarms the syringes in it.
    void OnCloneCreate(Ref<SceneObject> clone);
};
