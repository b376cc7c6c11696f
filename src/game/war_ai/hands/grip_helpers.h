#pragma once

#include "game/prelude.h"

class CharacterView;
class RagdollBalance;

namespace Game::Core {
class PhysicalEntity2D;
}

// Makes a hand follow the one that holds a two-handed weapon, except in war. It stays when the weapon goes.
class SimularPoint : public Component {
public:
    // It has another hand to follow.
    bool IsActive = false;

    void UpdateMainHand(const Game::Core::PhysicalEntity2D& mainHand);

    void OnCreate() override;

private:
    void OnFrame() override;

    Ref<RagdollBalance> _ragdollBalance;
    Ref<RagdollBalance> _mainRagdollBalance;
};

// Sits on a held weapon beside its joint. A gun's bullets spare its holder, and go on sparing the last one.
class PickUpItemInHand : public Component {
public:
    void Init(const RagdollBalance& balance);
    Ref<CharacterView> CurrentCharacter() const { return _currentCharacter; }
    bool CanApplyDamage(Ref<engine::Collider> collider) const;
    // Takes the joint along.
    void DestroyPickUp();

private:
    Ref<CharacterView> _currentCharacter;
};

// A trigger on a blunt weapon that is there only while the weapon is swung in war, when its own colliders touch
// nothing.
class SwingZone : public Component {
public:
    void OnCreate() override;

private:
    void OnFrame() override;

    Ref<engine::Collider> _zone;
};

// Keeps its limb's balance on, whatever happens to the character.
class BodyPoint : public Component {
public:
    void OnStart() override;

private:
    void OnFrame() override;

    Ref<RagdollBalance> _balance;
};
