/*
 * Swings or raises a character's hands with routines that run on the character. One handle holds
 * the motion under way, so the hands either strike in a loop or are being raised, and starting one
 * ends the other. Both motions go through the same pose helper, which aims a held weapon's grip or
 * else the bare hand.
 */
#include "game/war_ai/variants/rotate_hands_during_melee_attack.h"

#include "engine/physics/physics.h"
#include "game/characters/character_view.h"
#include "game/characters/ragdoll/humonoid_controller.h"
#include "game/characters/ragdoll/ragdoll_balance.h"
#include "game/shell/config/global_config_controller.h"
#include "game/war_ai/character_parts.h"
#include "game/war_ai/hands/active_weapon_point.h"

namespace {

// False for a hand that holds nothing.
bool PoseGrip(const RagdollBalance& hand, float angle) {
    const Ref<ActiveWeaponPoint> grip = hand.Get<ActiveWeaponPoint>();
    if (grip) grip->SetAngles(angle);
    // Tells Pose whether a grip point took the angle or the hand itself still needs a resting
    // angle.
    return grip.WasSet();
}

void Pose(RagdollBalance& hand, float angle) {
    if (!PoseGrip(hand, angle)) hand.SetRestingWorldAngle(angle);
    hand.DriveToWorldAngle(angle);
}

}  // namespace

RotateHandsDuringMeleeAttack::RotateHandsDuringMeleeAttack(CharacterView& character)
    : _characterView(character),
      _frontHand(BalanceOfLimb(character.Get<HumonoidController>(), LimbName::kFrontHand)),
      _backHand(BalanceOfLimb(character.Get<HumonoidController>(), LimbName::kBackHand)) {}

void RotateHandsDuringMeleeAttack::StartAttacking(Ref<CharacterView> target) {
    // The former routine ends first, so that two of them never set the same hands' angles in one
    // frame.
    Stop();
    _routine = _characterView->StartRoutine(AttackLoop(target));
}

void RotateHandsDuringMeleeAttack::RaiseHands() {
    Stop();
    _routine = _characterView->StartRoutine(Raise());
}

Routine RotateHandsDuringMeleeAttack::AttackLoop(Ref<CharacterView> target) {
    const std::shared_ptr<GlobalConfigData> config = GlobalConfigController::GetSafeData();
    while (target) {
        // The wait stands ahead of the reach check because an unreachable target goes straight
        // back to the loop's head; without it the loop would spin inside a single frame.
        co_await engine::NextFrame();
        if (!IsWithinReach(target)) continue;
        const bool isEnemyRight = target->GetXPosition() > _characterView->GetXPosition();
        // With a setting of 90, a target at x 5 and a character at x 2 give -90. Equal positions
        // count as left and give 90.
        const float angle = isEnemyRight ? -config->HandAttackRotationAngle : config->HandAttackRotationAngle;
        // The side is settled before this pause, and nothing after it reads the target until the
        // loop's condition has checked it again.
        co_await engine::Seconds(Random::Range(config->HandMinWaitBeforeAttack, config->HandMaxWaitBeforeAttack));

        const Ref<RagdollBalance> hand = _frontHand ? _frontHand : _backHand;
        // Only a hand without a weapon point gets the push; an armed one strikes by its turn
        // alone.
        if (hand && !hand->Get<ActiveWeaponPoint>()) {
            hand->rb->AddForce((isEnemyRight ? engine::kRight : engine::kLeft) * config->HandAttackForce);
        }
        co_await Turn(hand, angle);
        co_await engine::Seconds(Random::Range(config->HandMinWaitAfterAttack, config->HandMaxWaitAfterAttack));
        co_await Turn(hand, 0.0f);
    }
}

Routine RotateHandsDuringMeleeAttack::Turn(Ref<RagdollBalance> hand, float toAngle) {
    // Wrapping makes a body at 350 degrees start from -10, so that it turns 10 degrees back to
    // zero and not 350.
    const float fromAngle = hand ? engine::WrapAngle180(hand->rb->Angle()) : 0.0f;
    // At least one frame long, so that a setting of zero neither divides by zero nor skips the
    // turn.
    const float seconds = std::max(LiveConfig().HandRotationTime, engine::kFrameSeconds);
    for (float elapsed = 0.0f; hand && elapsed < seconds;) {
        // Time is added before posing, so the last pose reaches the full angle: 0.2 seconds at 0.1
        // a frame poses halfway, then at the end. The hand is checked on each pass, since it can
        // vanish between frames.
        elapsed += Time::Delta();
        Pose(*hand, engine::Lerp(fromAngle, toAngle, elapsed / seconds));
        co_await engine::NextFrame();
    }
}

Routine RotateHandsDuringMeleeAttack::Raise() {
    const std::shared_ptr<GlobalConfigData> config = GlobalConfigController::GetSafeData();
    std::vector<Ref<RagdollBalance>> hands{_frontHand, _backHand};
    while (!hands.empty()) {
        // The predicate moves each hand as well as telling which are finished. A hand that is no
        // longer attached is dropped too, or the loop would never end.
        std::erase_if(hands, [&config](const Ref<RagdollBalance>& hand) {
            if (!IsAttached(hand)) return true;
            const float step = config->HandRotationSpeed * Time::Delta();
            const float angle = engine::MoveTowardsAngle(hand->rb->Angle(), config->HandTargetRotation, step);
            Pose(*hand, angle);
            // Measured the short way round, so 359 and 1 are 2 degrees apart. The angle tested is
            // the one just asked for, not the one that the body has reached.
            return std::abs(engine::DeltaAngle(angle, config->HandTargetRotation)) <= config->HandRotationThreshold;
        });
        co_await engine::NextFrame();
    }
}

bool RotateHandsDuringMeleeAttack::IsWithinReach(Ref<CharacterView> target) const {
    if (!target) return false;
    const auto near =
        engine::physics::OverlapCircle(TorsoOrRoot(*_characterView).Position(), LiveConfig().HandAttackRadius);
    return std::ranges::any_of(near, [target](const Ref<engine::Collider>& collider) {
        // A collider may sit on any limb, so its owner is looked up through the parents; one limb
        // inside the circle is enough.
        return collider->GetInParent<CharacterView>() == target;
    });
}
