#pragma once

#include "game/prelude.h"

// Mirrors a weapon about its own axes without touching its scale: its sprites, its colliders, its centre of mass and
// the children named "Center Of Mass" and "Muzzle". The same call again undoes it.
class Entity2DRotator {
public:
    void FlipVertical(SceneObject& object) const;
    // Leaves the muzzle where it is.
    void FlipHorizontal(SceneObject& object) const;
    void FlipBoth(SceneObject& object) const;
};
