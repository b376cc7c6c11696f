#pragma once

#include <map>

#include "game/shell/scene_singleton.h"

class ActiveWeaponPoint;
class CharacterView;
class IWarState;
class RagdollBalance;

namespace Game::Core {
class PhysicalEntity2D;
}

// The war AI's registries: who holds which weapon, each hand's grip, and each character's war state.
class PickUpAiController : public SceneSingleton<PickUpAiController> {
public:
    using Entity = Ref<Game::Core::PhysicalEntity2D>;

    std::map<Ref<RagdollBalance>, Ref<ActiveWeaponPoint>> ActiveWeaponPoints;
    std::map<Ref<CharacterView>, Ref<IWarState>> StatesByCharacters;
    // Nothing raises it: the states find out by asking.
    Event<Entity, Ref<CharacterView>> PuttedInHands;

    void TakeWeaponInHand(Entity weapon, Entity target, Ref<CharacterView> characterView);
    void RemovePickUp(Entity weapon);
    // These are empty when there is none.
    Ref<CharacterView> GetCharacterByWeapon(Entity weapon) const;
    Entity GetWeaponByCharacter(Ref<CharacterView> characterView) const;
    Ref<ActiveWeaponPoint> GripOf(Entity weapon) const;
    Ref<IWarState> StateOf(Ref<CharacterView> characterView) const;

    void UpdateWarState(Ref<CharacterView> characterView, Ref<IWarState> warState);
    void AddActiveWeaponPoint(Ref<RagdollBalance> balance, Ref<ActiveWeaponPoint> point);
    void RemoveActiveWeaponPoint(Ref<ActiveWeaponPoint> point);

private:
    std::map<Entity, Ref<CharacterView>> _weaponsByCharacters;
};
