/*
 * Components for hands, limbs and held weapons. Most of them set their state anew each frame, from
 * the war flag and from what is still attached, so a change made elsewhere lasts until their next
 * frame at most. PickUpItemInHand works at set moments instead: Init notes the holder and hooks
 * into the gun's bullets, and DestroyPickUp ends the hold.
 */
#include "game/war_ai/hands/grip_helpers.h"

#include "engine/physics/physics.h"
#include "game/characters/character_view.h"
#include "game/characters/ragdoll/ragdoll_balance.h"
#include "game/war_ai/ai_controller.h"
#include "game/war_ai/character_parts.h"
#include "game/war_ai/hands/active_weapon_point.h"
#include "game/weapons/guns/bullet_entity_2d.h"
#include "game/weapons/guns/gun_entity_2d.h"

namespace {

constexpr float kFollowToleranceDegrees = 1.0f;

// About any other point the turn would pull the arm out of its socket.
void TurnAboutShoulder(RagdollBalance& hand, float angle) {
    SceneObject& arm = hand.Object();
    // The hinge's anchor is the fixed point, so the hand needs a hinge. With the shoulder at (0,
    // 0), an arm at (1, 0) that turns from 0 to 180 degrees lands at (-1, 0).
    const Vec2 shoulder = arm.TransformPoint(hand.hinge->Anchor());
    arm.SetPose(shoulder + engine::Rotated(arm.Position() - shoulder, angle - arm.Angle()), angle);
}

// Without a holder everything counts as foreign, so nothing is spared.
bool IsForeign(Ref<engine::Collider> collider, Ref<CharacterView> holder) {
    return !holder || !collider || collider->GetInParent<CharacterView>() != holder;
}

}  // namespace

void SimularPoint::UpdateMainHand(const Game::Core::PhysicalEntity2D& mainHand) {
    _mainRagdollBalance = mainHand.Get<RagdollBalance>();
}

void SimularPoint::OnCreate() { _ragdollBalance = Get<RagdollBalance>(); }

// On the hand that holds the weapon both balances are the same, so it doesn't follow itself.
void SimularPoint::OnFrame() {
    // A hand that has since been given a weapon of its own follows nobody.
    IsActive = _ragdollBalance != _mainRagdollBalance && IsAttached(_ragdollBalance) &&
               IsAttached(_mainRagdollBalance) && !Get<ActiveWeaponPoint>();
    if (!IsActive) return;

    const bool isWar = AiController::Instance()->IsStartWar();
    // Runs before the return, so that war switches the balance off and peace switches it on again.
    _ragdollBalance->SetEnabled(!isWar);
    if (isWar) return;

    _ragdollBalance->restingAngle = _mainRagdollBalance->restingAngle;
    const float mainAngle = _mainRagdollBalance->Object().Angle();
    // A difference of 0.5 degrees is left alone; one of 2 degrees is corrected in a single step.
    if (std::abs(engine::DeltaAngle(Object().Angle(), mainAngle)) > kFollowToleranceDegrees) {
        TurnAboutShoulder(*_ragdollBalance, mainAngle);
    }
}

void PickUpItemInHand::Init(const RagdollBalance& balance) {
    _currentCharacter = balance.GetInParent<CharacterView>();
    const Ref<GunEntity2D> gun = Get<GunEntity2D>();
    // For other weapons the holder noted above is all that CanApplyDamage needs.
    if (!gun) return;
    // The gun owns the listener, so that it outlives this component.
    gun->Created.Add(gun.Get(), [holder = _currentCharacter](Ref<BulletEntity2D> bullet) {
        bullet->ConditionalBeforeDamage = [holder](Ref<engine::Collider> struck) { return IsForeign(struck, holder); };
    });
}

bool PickUpItemInHand::CanApplyDamage(Ref<engine::Collider> collider) const {
    return IsForeign(collider, _currentCharacter);
}

void PickUpItemInHand::DestroyPickUp() {
    // The joint is looked up through this component, so it has to go first. Touch no member after
    // the second call.
    engine::DestroyComponentNow(Get<engine::RelativeJoint>());
    engine::DestroyComponentNow(this);
}

void SwingZone::OnCreate() {
    _zone = Get<engine::Collider>();
    // Off from the start, so that the zone strikes nothing before the first frame has checked for
    // a holder and war.
    _zone->SetEnabled(false);
}

void SwingZone::OnFrame() {
    _zone->SetEnabled(GetInParent<PickUpItemInHand>() && AiController::Instance()->IsStartWar());
}

void BodyPoint::OnStart() {
    _balance = Get<RagdollBalance>();
    OnFrame();
}

void BodyPoint::OnFrame() {
    if (_balance) _balance->SetEnabled(true);
}
