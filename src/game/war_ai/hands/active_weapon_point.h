#pragma once

#include "game/prelude.h"

namespace Game::Core {
class PhysicalEntity2D;
}

// The grip of a hand that holds a weapon.
class ActiveWeaponPoint : public Component {
public:
    Ref<Game::Core::PhysicalEntity2D> Weapon() const { return _weapon; }
    void AddWeapon(Ref<Game::Core::PhysicalEntity2D> weapon);

private:
    Ref<Game::Core::PhysicalEntity2D> _weapon;
};
