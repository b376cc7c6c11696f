/*
 * Trigger contacts drive the tool's penetration: an accepted collider starts it while the tool is
 * free, and the loss of the last one ends it, at once or after the weld has gone. In between, the
 * physics step measures the blade against the tracked colliders and writes `bladeDepth`, which
 * ToolEntity compares with its `jointDepth` to decide when to weld. A separate list remembers
 * which colliders this stay has already wounded.
 */
#include "game/weapons/blades/blade_depth_trigger_2d.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "game/characters/character_view.h"
#include "game/characters/flesh/flesh.h"
#include "game/weapons/blades/blade_depth_utils.h"
#include "game/weapons/blades/tool_entity.h"

using engine::Collider;
using enum ToolEntity::ToolState;

namespace {

constexpr int kHitsPerBloodStain = 5;

}  // namespace

bool BladeDepthTrigger2D::IsCollisionAllowed(Ref<Collider> other) { return other && !other->Get<CharacterView>(); }

void BladeDepthTrigger2D::OnTriggerBegin(Ref<Collider> other) {
    if (!IsCollisionAllowed(other) || !ToolAccepts(other)) return;
    Track(other);
    if (toolEntity->state == Free) toolEntity->Penetrate(other);
    _extractRoutine.Stop();
    TryDealPenetrationDamage(other);
}

// A collider refused on entry may be accepted later, and then counts towards the depth, but this
// neither begins a penetration nor wounds.
void BladeDepthTrigger2D::OnTriggerStay(Ref<Collider> other) {
    if (IsCollisionAllowed(other) && ToolAccepts(other)) Track(other);
}

// Also for a limb that has been destroyed, and for a tool that was torn free: either would keep it from sticking again.
void BladeDepthTrigger2D::OnTriggerEnd(Ref<Collider> other) {
    std::erase(_damagedOnEnter, other);
    Untrack(other);
    // While another target still holds the blade, the penetration goes on. With a weld in place
    // the end has to wait, because Extracte marks the tool free without removing the joint.
    if (!toolEntity || !_active.empty()) return;
    if (!toolEntity->HasJoint()) {
        toolEntity->Extracte();
    } else if (!_extractRoutine && Object().IsActive()) {
        _extractRoutine = StartRoutine(WaitJointThenExtract());
    }
}

Routine BladeDepthTrigger2D::WaitJointThenExtract() {
    while (toolEntity && toolEntity->HasJoint() && _active.empty()) co_await engine::NextFrame();
    // The loop also ends when the blade has entered something again, so the empty list is tested
    // once more before the penetration is closed.
    if (toolEntity && _active.empty()) toolEntity->Extracte();
}

void BladeDepthTrigger2D::OnDisable() {
    _extractRoutine.Stop();
    if (_active.empty()) return;
    _active.clear();
    _damagedOnEnter.clear();
    if (toolEntity) toolEntity->Extracte();
}

void BladeDepthTrigger2D::TryDealPenetrationDamage(Ref<Collider> other) {
    if (!toolEntity || !other || std::ranges::find(_damagedOnEnter, other) != _damagedOnEnter.end()) return;
    const auto target = other->Get<Game::Core::PhysicalEntity2D>();
    if (!target || !target->Health || !target->Health->IsAlive()) return;

    const Vec2 velocity = toolEntity->Velocity();
    // Negative settings count as zero. With a base of 0 and a coefficient of 0.1, a tool at speed
    // 8 deals 0.8, and one at rest deals nothing.
    const float amount = std::max(0.0f, toolEntity->penetrationBaseDamage) +
                         engine::Length(velocity) * std::max(0.0f, toolEntity->penetrationSpeedCoef);
    if (amount <= 0.0f) return;

    const Vec2 point = other->ClosestPoint(toolEntity->Position());
    target->Health->ApplyDamage({amount, point, velocity, Game::Core::DamageCause::kPenetration, toolEntity->Object()});
    // Noted only after damage was dealt, so a hit that came to nothing does not use up the
    // collider's one wound.
    _damagedOnEnter.push_back(other);

    const auto limb = target.As<Flesh>();
    if (limb && Random::Range(0, kHitsPerBloodStain) == 0) limb->CreateParticleBloodOn(point, Object());
}

void BladeDepthTrigger2D::OnPhysicsStep() {
    if (!toolEntity) return Log::Warning("[BladeDepthTrigger2D] toolEntity == null на {}!", Name());
    if (!trigger) return Log::Warning("[BladeDepthTrigger2D] trigger == null на {}!", Name());
    // A welded tool keeps the depth it had when it was last measured.
    if (toolEntity->state == Joint) return;
    if (!_active.empty()) return MeasureDepth();

    if (toolEntity->state == Friction) {
        Log::Warning("[BladeDepthTrigger2D] State=Friction, но _active.Count=0! Триггер не перекрывается с целью!");
    }
    // A depth left over from the last target could otherwise weld the tool as soon as the next
    // penetration begins.
    toolEntity->bladeDepth = lastOverlapArea = lastBladeArea = 0.0f;
}

void BladeDepthTrigger2D::MeasureDepth() {
    BladeDepthUtils::EstimateBladeDepthUnionGrid(trigger, _active, samplesPerAxis, lastOverlapArea, lastBladeArea);
    const float thickness = BladeDepthUtils::EstimateBladeThickness(trigger);
    const float depth = BladeDepthUtils::DepthOf(lastOverlapArea, thickness);
    toolEntity->bladeDepth = depth;

    Log::Info("[BladeDepthTrigger2D] _active.Count={}, state={}", _active.size(), toolEntity->StateName());
    for (const auto& other : _active) Log::Info("  - Active collider: {}", other ? other->Name() : "NULL");
    Log::Info("[BladeDepthTrigger2D] overlapArea={:.4f}, thickness={:.4f}, depthUnits={:.4f}", lastOverlapArea,
              thickness, depth);
    if (!logDepth) return;
    Log::Info("[BladeDepthTrigger2D] Overlap={:.3f}, BladeArea={:.3f}, Thickness={:.3f}, Depth={:.3f} (active={})",
              lastOverlapArea, lastBladeArea, thickness, depth, _active.size());
}
