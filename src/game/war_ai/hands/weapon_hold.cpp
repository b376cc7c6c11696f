/*
 * Carries one weapon in one hand from the take to the release. The constructor records the
 * weapon's physical state, mirrors the weapon, sets up the grip, joins weapon and hand, and then
 * starts a short coroutine that lays the handle in the fist. A flip of the character runs the
 * mirroring and the aligning again. Release undoes the take, and copes with a weapon or hand that
 * has gone by then.
 */
#include "game/war_ai/hands/weapon_hold.h"

#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "game/characters/character_view.h"
#include "game/characters/ragdoll/ragdoll_balance.h"
#include "game/shell/loop/coroutine_controller.h"
#include "game/war_ai/ai_controller.h"
#include "game/war_ai/character_parts.h"
#include "game/war_ai/hands/active_weapon_point.h"
#include "game/war_ai/hands/grip_helpers.h"
#include "game/war_ai/hands/ignore_weapon_collision_controller.h"
#include "game/war_ai/hands/pick_up_ai_controller.h"
#include "game/weapons/blades/blade_depth_trigger_2d.h"
#include "game/weapons/blades/blade_trigger_2d.h"
#include "game/weapons/blades/tool_entity.h"
#include "game/weapons/guns/gun_entity_2d.h"

using Game::Core::PhysicalEntity2D;

namespace {

constexpr float kHeldMass = 0.01f;
constexpr float kHeldAngularDrag = 0.05f;
constexpr float kRotationOffset = -45.0f;
// The arm takes a physics step to reach its angle.
constexpr int kAlignSteps = 3;

// Where the weapon's origin belongs, at its present angle, for its handle to lie in the fist.
Vec2 GetPosition(const RagdollBalance& hand, const PhysicalEntity2D& weapon) {
    // A hand without a weaponPoint uses its own position as the fist. A weapon with no
    // ConnectPoint is held by its origin.
    const Vec2 fist = hand.weaponPoint ? hand.weaponPoint->Position() : hand.Position();
    const Ref<WeaponView> view = weapon.Get<WeaponView>();
    if (!view || !view->ConnectPoint) return fist;

    // Mirroring a weapon moves its handle, but not the point that marks it.
    Vec2 handle = view->ConnectPoint->LocalPosition();
    if (const auto sprite = weapon.Get<engine::SpriteRenderer>()) {
        handle *= Vec2(sprite->FlipX ? -1.0f : 1.0f, sprite->FlipY ? -1.0f : 1.0f);
    }
    // The handle's offset is turned with the weapon and taken off the fist. With the fist at (2,
    // 1), an unscaled weapon at 90 degrees and a handle at (0.3, 0), the offset becomes (0, 0.3)
    // and the origin goes to (2, 0.7).
    return fist - weapon.Object().TransformVector(handle);
}

void ConfigureWeaponJoint(engine::RelativeJoint& joint, Ref<engine::RigidBody> other) {
    // The weapon lies inside the fist, so contacts between the two joined bodies would push them
    // apart.
    joint.SetCollidesConnected(false);
    joint.MaxForce = WeaponHold::WeaponJointMaxForce;
    joint.MaxTorque = WeaponHold::WeaponJointMaxTorque;
    joint.BreakForce = joint.BreakTorque = engine::kUnbreakable;
    joint.SetConnectedBody(other);
    // Disconnect leaves a joint disabled, so one that is used again has to be switched on here.
    joint.SetEnabled(true);
}

void Disconnect(Ref<engine::RelativeJoint> joint) {
    if (!joint) return;
    joint->SetConnectedBody(nullptr);
    joint->SetEnabled(false);
}

}  // namespace

// The initialiser list reads mass and drags before the body below overwrites them. Reading them
// later would make Restore give back the held values.
HeldWeaponState::HeldWeaponState(PhysicalEntity2D& weapon)
    : _weapon(weapon),
      _originalRigidbodyData{weapon.Body->Mass(), weapon.Body->LinearDrag(), weapon.Body->AngularDrag()} {
    SetHeld(true);
    weapon.Body->SetMass(kHeldMass);
    weapon.Body->SetLinearDrag(0.0f);
    weapon.Body->SetAngularDrag(kHeldAngularDrag);
    for (const Ref<SceneObject>& part : weapon.Object().Subtree(Inactive::Skip)) {
        // The weapon's own object keeps its layer; only the active parts below it are moved, and
        // each one's layer is recorded first.
        if (part.Get() == &weapon.Object()) continue;
        _originalLayersByTransform.emplace_back(part, part->Layer());
        part->SetLayer(engine::Layers::kIgnoreRaycast);
    }
}

// Weapon, body and parts are checked one by one, as any of them may have been destroyed during the
// hold.
void HeldWeaponState::Restore() const {
    if (!_weapon) return;
    SetHeld(false);
    if (const Ref<engine::RigidBody> body = _weapon->Body) {
        body->SetMass(_originalRigidbodyData.mass);
        body->SetLinearDrag(_originalRigidbodyData.drag);
        body->SetAngularDrag(_originalRigidbodyData.angularDrag);
    }
    for (const auto& [part, layer] : _originalLayersByTransform) {
        if (part) part->SetLayer(layer);
    }
}

void HeldWeaponState::SetHeld(bool isHeld) const {
    if (const auto trigger = _weapon->GetInChildren<BladeDepthTrigger2D>()) trigger->SetEnabled(!isHeld);
    if (const auto trigger = _weapon->GetInChildren<BladeTrigger2D>()) trigger->SetEnabled(!isHeld);
    if (const auto tool = _weapon->Get<ToolEntity>()) tool->SetHeld(isHeld);
}

// The order matters. The state is taken before anything alters the weapon, and the mirroring comes
// before the aligning, because GetPosition reads the sprite's flips. Aligning comes after InitHand
// and Join, since AlignWeapon stops at once unless IsWeaponAttached finds both a grip and a
// connected joint.
WeaponHold::WeaponHold(CharacterView& character, RagdollBalance& hand, PhysicalEntity2D& weapon, bool isOtherSide)
    : _character(character),
      _hand(hand),
      _weapon(weapon),
      _weaponState(HeldWeaponState::Take(weapon)),
      _rotation(RotationOf(weapon.Object())) {
    FlipWeapon(isOtherSide);
    PickUpAiController::Instance()->TakeWeaponInHand(weapon, hand.Get<PhysicalEntity2D>(), character);
    InitHand(isOtherSide);
    IgnoreWeaponCollisionController::Instance()->AddCollisions({weapon, character});
    Join();
    StartAligning();

    character.Flipped.Add(this, &WeaponHold::OnFlip);
    character.FlippedRight.Add(this, &WeaponHold::OnFlipRight);
    character.FlippedLeft.Add(this, &WeaponHold::OnFlipLeft);
}

void WeaponHold::InitHand(bool isOtherSide) {
    _grip = _hand->Object().GetOrAdd<ActiveWeaponPoint>();
    _grip->Init(_hand);
    _grip->AddWeapon(_weapon);
    PickUpAiController::Instance()->AddActiveWeaponPoint(_hand, _grip);

    // The left side mirrors the angle: an arm angle of 90 becomes -90.
    const float armAngle = isOtherSide ? -_rotation.RotationArm : _rotation.RotationArm;
    _hand->setRestingAngleOnStart = false;
    // The body and the grip get the same angle; otherwise the grip would pull the arm away from
    // where it has just been turned.
    _hand->rb->MoveRotation(armAngle);
    _grip->SetAngles(armAngle);
}

// Joins from both ends: the hand's own relative joint, if it has one, to the weapon, and the
// weapon's joint to the hand. Only the second is kept in _joint and decides whether the weapon is
// attached. PickUpItemInHand comes only with a joint that is added here, which is why Release
// allows for its absence.
void WeaponHold::Join() {
    if (const auto handJoint = _hand->Get<engine::RelativeJoint>()) ConfigureWeaponJoint(*handJoint, _weapon->Body);
    _joint = _weapon->Get<engine::RelativeJoint>();
    if (!_joint) {
        _joint = _weapon->Object().Add<engine::RelativeJoint>();
        _weapon->Object().Add<PickUpItemInHand>().Init(*_hand);
    }
    ConfigureWeaponJoint(*_joint, _hand->rb);
}

// Disconnect clears both the connected body and the enabled flag, so this turns false after
// Release, and a running AlignWeapon ends.
bool WeaponHold::IsWeaponAttached() const {
    return _weapon && _grip && _joint && _joint->IsEnabled() && _joint->ConnectedBody() && IsAttached(_hand);
}

// Uses grip, weapon and hand unchecked, so they must still exist when this is called. The arm is
// let go in two cases: a drag that the grip has counted, or a war in which the weapon is not a
// gun.
void WeaponHold::SetBalance(bool isDragged) const {
    // Until the player has once taken hold of the weapon, the arm resists.
    const bool isPosed = isDragged && _grip->GrabCount > 0;
    const bool isSwung = AiController::Instance()->IsStartWar() && !_weapon->Get<GunEntity2D>();
    _grip->IsWorking = !isPosed && !isSwung;
    _grip->UpdateView();

    const Ref<SimularPoint> follower = _hand->Get<SimularPoint>();
    if (follower) Log::Error("SIMULAR POINT . . .  {} / {}", follower->IsActive ? "True" : "False", _hand->Name());
    if (_grip->IsWorking || (follower && follower->IsActive)) return;
    // While the arm is free, its resting angle follows its present one. When the balance takes
    // over again, the arm stays there instead of springing back to an older pose.
    _hand->SetRestingWorldAngle(_hand->rb->Angle());
}

void WeaponHold::Slacken() const {
    if (_grip) _grip->UpdateWeaponPosition({});
    IgnoreWeaponCollisionController::Instance()->RemoveSomeCollisions({_weapon, _character});
}

// This one is raised before the facing changes.
void WeaponHold::OnFlip() {
    // Facing right at this point means that the character is about to face left, so IsRight gives
    // the new side as it is. The resting angle changes sign, from 90 to -90.
    if (_hand) TurnTo(_character->IsRight(), -_hand->restingAngle);
}

void WeaponHold::OnFlipRight() {
    // Sets the sign outright instead of negating, so a repeated event does no harm. A resting
    // angle of 270 wraps to -90 and gives 90 here, and -90 in OnFlipLeft.
    if (_hand) TurnTo(false, std::abs(engine::WrapAngle180(_hand->restingAngle)));
}

void WeaponHold::OnFlipLeft() {
    if (_hand) TurnTo(true, -std::abs(engine::WrapAngle180(_hand->restingAngle)));
}

void WeaponHold::TurnTo(bool isOtherSide, float gripAngle) {
    if (!IsWeaponAttached()) return;
    _grip->SetAngles(gripAngle);
    FlipWeapon(isOtherSide);
    StartAligning();
}

// On the other side a gun is mirrored vertically and a melee weapon both ways, whichever way it was mirrored before.
void WeaponHold::FlipWeapon(bool isOtherSide) const {
    const Ref<WeaponView> view = _weapon->Get<WeaponView>();
    const Ref<engine::SpriteRenderer> sprite = _weapon->Get<engine::SpriteRenderer>();
    if (!view || !sprite) return;
    const bool wantsFlipX = isOtherSide && view.As<MeleeWeaponView>();
    // Each flip is asked for only where the sprite differs from what is wanted; otherwise a weapon
    // already on the right side would be turned back.
    if (sprite->FlipX != wantsFlipX) view->Entity2DRotator.FlipHorizontal(view->Object());
    if (sprite->FlipY != isOtherSide) view->Entity2DRotator.FlipVertical(view->Object());
}

void WeaponHold::StartAligning() { CoroutineController::Instance()->RunCoroutine(AlignWeapon()); }

Routine WeaponHold::AlignWeapon() {
    // The attachment is checked before every pass, because the hold may end between two frames.
    for (int step = 0; step < kAlignSteps && IsWeaponAttached(); ++step) {
        AlignWeaponWithHand();
        co_await engine::NextFrame();
    }
}

void WeaponHold::AlignWeaponWithHand() const {
    SceneObject& weapon = _weapon->Object();
    // The offset cancels a Rotation of 45: with the hand at 90, 45 - 45 + 90 leaves the weapon at
    // 90. A Rotation of -45 gives 0. The angle must be set before the position, which is worked
    // out from it.
    weapon.SetAngle(_rotation.Rotation + kRotationOffset + _hand->Object().Angle());
    weapon.SetPosition(GetPosition(*_hand, *_weapon));
    // A target joint pulls its body toward a point, and would work against this placement.
    if (const auto drag = weapon.Get<engine::TargetJoint>()) drag->SetEnabled(false);

    _grip->IsWorking = true;
    _grip->UpdateAngles();
    // The callback captures the two references and not this object, and works the position out
    // afresh at each call, so it follows the hand as it moves.
    _grip->UpdateWeaponPosition([hand = _hand, held = _weapon] { return GetPosition(*hand, *held); });
}

void WeaponHold::Release() {
    IgnoreWeaponCollisionController::Instance()->RemoveCollisions({_weapon, _character});
    PickUpAiController::Instance()->RemovePickUp(_weapon);
    _weaponState.Restore();
    Disconnect(_joint);
    if (const auto pickUp = _weapon ? _weapon->Get<PickUpItemInHand>() : nullptr) pickUp->DestroyPickUp();
    ResetHands();
}

void WeaponHold::ResetHands() const {
    // The grip is taken off the controller's list while it still exists, and then destroyed at
    // once, so that GetOrAdd in a later InitHand cannot find the old one.
    PickUpAiController::Instance()->RemoveActiveWeaponPoint(_grip);
    engine::DestroyComponentNow(_grip);
    if (!_hand) return;
    Disconnect(_hand->Get<engine::RelativeJoint>());
    _hand->SetEnabled(true);
    // At 0 the arm hangs down again.
    _hand->SetRestingWorldAngle(0.0f);
}
