#pragma once

#include <utility>
#include <vector>

#include "game/war_ai/hands/rotation_base_data.h"

class ActiveWeaponPoint;
class CharacterView;
class RagdollBalance;

namespace engine {
class RelativeJoint;
}

// What a hold changes about a weapon, and what it was before: all but weightless, out of the way of rays, and not to
// be pushed into anything.
class HeldWeaponState {
public:
    static HeldWeaponState Take(Game::Core::PhysicalEntity2D& weapon) { return HeldWeaponState(weapon); }
    void Restore() const;

private:
    struct RigidbodyOriginalData {
        float mass;
        float drag;
        float angularDrag;
    };

    explicit HeldWeaponState(Game::Core::PhysicalEntity2D& weapon);

    void SetHeld(bool isHeld) const;

    Ref<Game::Core::PhysicalEntity2D> _weapon;
    RigidbodyOriginalData _originalRigidbodyData;
    std::vector<std::pair<Ref<SceneObject>, engine::Layer>> _originalLayersByTransform;
};

// One weapon in one character's hand, from the take until Release. "The other side" is the character's left.
class WeaponHold : public engine::Tracked {
public:
    static constexpr float WeaponJointMaxForce = 10000.0f;
    static constexpr float WeaponJointMaxTorque = 10000.0f;

    // The weapon must have a body.
    WeaponHold(CharacterView& character, RagdollBalance& hand, Game::Core::PhysicalEntity2D& weapon, bool isOtherSide);

    Ref<Game::Core::PhysicalEntity2D> Weapon() const { return _weapon; }
    Ref<RagdollBalance> Hand() const { return _hand; }
    // The weapon still hangs on a hand that still hangs on the character.
    bool IsWeaponAttached() const;

    // Once a frame: decides whether the arm holds its pose, or is left to the player or to the swinging.
    void SetBalance(bool isDragged) const;
    // For a holder that falls: the weapon is no longer pinned, and meets the floor.
    void Slacken() const;
    // Gives back all that the take changed, to whatever is still there.
    void Release();

private:
    void InitHand(bool isOtherSide);
    void Join();
    void OnFlip();
    void OnFlipRight();
    void OnFlipLeft();
    void TurnTo(bool isOtherSide, float gripAngle);
    void FlipWeapon(bool isOtherSide) const;
    void StartAligning();
    Routine AlignWeapon();
    void AlignWeaponWithHand() const;
    void ResetHands() const;

    Ref<CharacterView> _character;
    Ref<RagdollBalance> _hand;
    Ref<Game::Core::PhysicalEntity2D> _weapon;
    Ref<ActiveWeaponPoint> _grip;
    Ref<engine::RelativeJoint> _joint;
    HeldWeaponState _weaponState;
    RotationBaseData _rotation;
};
