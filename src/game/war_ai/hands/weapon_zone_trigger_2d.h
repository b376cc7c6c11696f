#pragma once

#include <vector>

#include "game/prelude.h"

class CharacterView;

namespace Game::Core {
class PhysicalEntity2D;
}

// An item within a character's reach, and the limb that would take it.
struct PickUpCollision {
    Ref<Game::Core::PhysicalEntity2D> ToPickUp;
    Ref<Game::Core::PhysicalEntity2D> Target;
};

// A trigger in a character that notices what is small enough for a hand.
class WeaponSensor : public Component {
public:
    // A block goes by its scale, anything else by its volume.
    static bool IsCorrectSize(Game::Core::PhysicalEntity2D& entity);

    void OnCreate() override;

protected:
    // Empty unless the collider's own object is such an item.
    static Ref<Game::Core::PhysicalEntity2D> ItemOf(Ref<engine::Collider> collider);

    Ref<CharacterView> _characterView;
};

// The zone in which a weapon that the player lets go of is taken into a hand.
class WeaponZoneTrigger2D : public WeaponSensor {
public:
    Event<Ref<WeaponZoneTrigger2D>, PickUpCollision> OnTriggered;

    // Hands out the item that came in last, unless one has left since.
    bool IsTrigger(Ref<Game::Core::PhysicalEntity2D>& pickUp) const;

    void OnTriggerBegin(Ref<engine::Collider> other) override;
    void OnTriggerEnd(Ref<engine::Collider> other) override;

private:
    Ref<Game::Core::PhysicalEntity2D> _pickUp;
    // An item may have several, and is inside while any of them is.
    std::vector<Ref<engine::Collider>> _inside;
};

// Reports an item that a character runs into, with the hand on the item's side.
class TriggerPointFlesh : public WeaponSensor {
public:
    Event<PickUpCollision> OnTriggered;

    void OnTriggerBegin(Ref<engine::Collider> other) override;
};
