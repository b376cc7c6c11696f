#pragma once

#include "game/prelude.h"

// Mirrors a weapon about its own axes without touching its scale: its sprites, its colliders, its centre of mass and
// the children named "Center Of Mass" and "Muzzle". The same call again undoes it.
//
// A box, circle or capsule is mirrored by moving and turning the object that carries it, so a weapon keeps those on
// children without sprites. Polygons and edges may sit anywhere.
class Entity2DRotator {
public:
    void FlipVertical(SceneObject& object) const;
    // Leaves the muzzle where it is.
    void FlipHorizontal(SceneObject& object) const;
    void FlipBoth(SceneObject& object) const;
};

inline constexpr std::string_view kCenterOfMassName = "Center Of Mass";
inline constexpr std::string_view kMuzzleName = "Muzzle";
