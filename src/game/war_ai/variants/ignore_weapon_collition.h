#pragma once

#include "game/prelude.h"

// Switches a weapon's contact with all characters, weapons and borders at once. The game masks held weapons through
// IgnoreWeaponCollisionController instead.
class IgnoreWeaponCollition {
public:
    static void IgnoreCollisions(const Component& weapon) { Apply(weapon, true); }
    static void EnableCollisions(const Component& weapon) { Apply(weapon, false); }

private:
    static void Apply(const Component& weapon, bool ignore);
};
