/*
 * Runs one SwingHandLoop for each hand, as a routine of the character. The loop waits, picks a
 * target a full turn away, and lets RotateToTarget drive the hand there frame by frame. Since that
 * also sets new resting angles, StartHandRotation saves the old ones in _swings and
 * StopHandRotation restores them. The planned end points go into a shared map that
 * TryGetDebugHitPoint reads.
 */
#include "game/war_ai/blows/rotate_hands_during_war.h"

#include <map>

#include "engine/physics/physics.h"
#include "game/characters/character_view.h"
#include "game/characters/ragdoll/humonoid_controller.h"
#include "game/characters/ragdoll/ragdoll_balance.h"
#include "game/shell/config/global_config_controller.h"
#include "game/war_ai/character_parts.h"

namespace {

constexpr float kMinSwingSpeed = 1.0f;
constexpr float kMinDebugReach = 0.05f;

struct DebugHitPoints {
    std::map<Ref<engine::RigidBody>, Vec2> byHand;
};

void RecordDebugHitPoint(const RagdollBalance& hand, float targetAngle) {
    float reach = RotateHandsDuringWar::DebugFallbackReach;
    if (const auto collider = hand.Get<engine::Collider>()) {
        const Vec2 extents = collider->Bounds().Extents();
        // The larger half extent serves as the reach, with a floor: extents of 0.2 and 0.4 give
        // 0.4.
        reach = std::max({extents.x, extents.y, kMinDebugReach});
    }
    auto& points = engine::State<DebugHitPoints>().byHand;
    // Entries of destroyed bodies are dropped on each new record, so they do not pile up.
    engine::EraseDestroyed(points);
    points[hand.rb] = hand.Position() + engine::Rotated(engine::kDown, targetAngle) * reach;
}

}  // namespace

RotateHandsDuringWar::RotateHandsDuringWar(Ref<CharacterView> characterView) : _characterView(characterView) {}

void RotateHandsDuringWar::StartHandRotation() {
    // A start while swings are held is ignored, as it would save angles from the middle of a swing
    // as the resting ones.
    if (!_characterView || !_swings.empty()) return;
    for (const std::string_view name : {LimbName::kFrontHand, LimbName::kBackHand}) {
        const Ref<RagdollBalance> hand = BalanceOfLimb(_characterView->Get<HumonoidController>(), name);
        // The braces are evaluated from left to right, so the resting angle is saved before the
        // routine starts.
        if (hand) _swings.push_back({hand, hand->restingAngle, _characterView->StartRoutine(SwingHandLoop(hand))});
    }
}

void RotateHandsDuringWar::StopHandRotation() {
    for (Swing& swing : _swings) {
        // The routine has to stop before the angle is restored, or it could set its own again.
        swing.routine.Stop();
        if (!swing.hand) continue;
        engine::State<DebugHitPoints>().byHand.erase(swing.hand->rb);
        swing.hand->restingAngle = swing.restingAngle;
        // A dead character's hand, or one torn off, gets its angle back but is not driven.
        if (CanSwing(swing.hand)) swing.hand->DriveToWorldAngle(swing.hand->ResolveTargetWorldAngle());
    }
    _swings.clear();
}

bool RotateHandsDuringWar::TryGetDebugHitPoint(Ref<engine::RigidBody> handBody, Vec2& point) {
    const auto& points = engine::State<DebugHitPoints>().byHand;
    const auto found = points.find(handBody);
    if (found == points.end()) return false;
    point = found->second;
    return true;
}

Routine RotateHandsDuringWar::SwingHandLoop(Ref<RagdollBalance> hand) {
    // The shared pointer keeps this configuration alive across the waits below.
    const std::shared_ptr<GlobalConfigData> config = GlobalConfigController::GetSafeData();
    while (hand) {
        co_await engine::Seconds(Random::Range(config->HandMinWaitAfterAttack, config->HandMaxWaitAfterAttack));
        // Going back to the wait, instead of ending, lets a hand that cannot swing now be tried
        // again after another pause.
        if (!CanSwing(hand)) continue;
        // The facing sets the direction of the turn: a hand at 30 degrees aims for -330 when
        // facing right and for 390 otherwise.
        const float targetAngle = hand->rb->Angle() + (_characterView->IsRight() ? -FullSwingAngle : FullSwingAngle);
        RecordDebugHitPoint(*hand, targetAngle);
        // The least speed matters because at zero the target would never be reached and the turn
        // would not end.
        co_await RotateToTarget(hand, targetAngle, std::max(config->HandRotationSpeed, kMinSwingSpeed));
    }
}

Routine RotateHandsDuringWar::RotateToTarget(Ref<RagdollBalance> hand, float targetAngle, float speed) {
    // The angle is read from the body once and then advanced here, so a hand that lags behind does
    // not hold the turn up. At a speed of 720, a frame of 0.02 seconds adds 14.4 degrees.
    float angle = hand->rb->Angle();
    while (CanSwing(hand)) {
        angle = engine::MoveTowards(angle, targetAngle, speed * Time::Delta());
        hand->DriveToWorldAngle(angle);
        hand->SetRestingWorldAngle(angle);
        // Testing before the wait ends the turn in the same frame in which the target is reached.
        if (engine::Approximately(angle, targetAngle)) break;
        co_await engine::NextFrame();
    }
}

// The routines outlive their character's death: without the first test a corpse would go on flailing.
bool RotateHandsDuringWar::CanSwing(Ref<RagdollBalance> hand) const {
    return IsLiving(_characterView) && IsAttached(hand);
}
