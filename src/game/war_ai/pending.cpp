/*
 * Accepts a weapon and does nothing with it.
 */
#include "game/war_ai/hands/active_weapon_point.h"

void ActiveWeaponPoint::AddWeapon(Ref<Game::Core::PhysicalEntity2D>) {}
