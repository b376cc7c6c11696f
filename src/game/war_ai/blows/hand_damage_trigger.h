#pragma once

#include "game/prelude.h"

class CharacterView;

namespace Game::Core {
class PhysicalEntity2D;
}

// Reports when its limb strikes a part of another character. A torso or a head only counts once the hands are lost.
class HandDamageTrigger : public Component {
public:
    using Entity = Ref<Game::Core::PhysicalEntity2D>;

    // The least speed of a blow with the torso or the head.
    float _minBodyCollisionSpeed = 1.0f;
    // The victim, the contact, the attacker, and the limb that it struck with.
    Event<Entity, const engine::Contact&, Ref<class CharacterView>, Entity> OnKnockback;

    void Init(Ref<class CharacterView> character, bool useBodyWhenNoHands);
    Ref<class CharacterView> CharacterView() const { return _characterView; }
    bool HasWorkingHand() const;

    void OnContactBegin(const engine::Contact& contact) override;

private:
    Ref<class CharacterView> _characterView;
    bool _useBodyWhenNoHands = false;
};
