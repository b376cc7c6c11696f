#pragma once

#include "game/weapons/syringes/syringe_entity_2d.h"

// Has what it pierces copied nearby, along with the syringes of its own kind that have touched it.
class DublicateSyringe : public SyringeEntity2D {
public:
    // How far to the left or right the copy may appear.
    float spawnRadius = 5.0f;
    int positionSamples = 8;
    bool resetPhysicsOnClone = true;

    bool hasCloned = false;
    // It belongs to a copy.
    bool isClone = false;
    // While set, an injection does nothing.
    bool IsClone = false;

    void OnInjectStart(Ref<PhysicalEntity2D> target) override;
    void MarkAsClone();
    // Stops the bodies of a fresh copy, and disarms the syringes in it.
    void OnCloneCreate(Ref<SceneObject> clone);

private:
    float DrawSpawnOffset() const;
    void CopySyringesOf(const SceneObject& root, Vec2 shift);

    // The character copied last.
    Ref<SceneObject> _copy;
};
