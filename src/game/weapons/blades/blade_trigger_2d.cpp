/*
 * One trigger runs the whole penetration: entry turns contacts off, staying measures the depth and
 * starts the penetration, and leaving turns contacts on and ends it once nothing is tracked. The
 * stored `bladeDepth` also steers the trigger's own size, so measuring and scaling depend on each
 * other.
 */
#include "game/weapons/blades/blade_trigger_2d.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/weapons/blades/blade_depth_utils.h"
#include "game/weapons/blades/tool_entity.h"

using engine::Collider;
using enum ToolEntity::ToolState;

void BladeTrigger2D::OnTriggerBegin(Ref<Collider> other) {
    if (!toolEntity || !toolEntity->IsSuitableCollision(other)) return;
    toolEntity->IgnoreCollision(other);
    Track(other);
}

void BladeTrigger2D::OnTriggerStay(Ref<Collider> other) {
    if (!toolEntity || !trigger || !toolEntity->IsSuitableCollision(other)) return;
    Track(other);
    if (toolEntity->state == Joint) return;

    toolEntity->bladeDepth = MeasureDepth();
    if (logOverlapInStay) {
        Log::Info(
            "[BladeTrigger2D] Union overlap ~= {:.3f}, blade area ~= {:.3f}, thickness ~= {:.3f}, depth(units) = "
            "{:.3f} (active={})",
            lastOverlapArea, lastBladeArea, BladeDepthUtils::EstimateBladeThickness(trigger), toolEntity->bladeDepth,
            _active.size());
    }
    // Touching is not enough: some sampled point of the blade must lie in a target.
    if (toolEntity->bladeDepth > 0.0f && toolEntity->state == Free) toolEntity->Penetrate(other);
}

void BladeTrigger2D::OnTriggerEnd(Ref<Collider> other) {
    if (!toolEntity) return;
    if (Untrack(other)) toolEntity->UnignoreCollision(other);
    if (_active.empty()) toolEntity->Extracte();
    // Extracte has already freed the tool if nothing was left, so this stops only a welded tool
    // that still has other targets.
    if (toolEntity->state == Joint) return;

    const float depth = MeasureDepth();
    // IsDeep looks at the depth stored earlier, not the one just measured. A grown trigger that
    // was deep shrinks first and keeps the stored value.
    if (IsDeep() && Object().LocalScale() != _baseScale) {
        Shrink();
    } else {
        toolEntity->bladeDepth = depth;
    }
}

void BladeTrigger2D::OnDisable() {
    if (_active.empty()) return;
    RestoreContacts();
    if (toolEntity) toolEntity->Extracte();
}

void BladeTrigger2D::OnPhysicsStep() {
    if (!velocityScaleEnabled || !toolEntity || !toolEntity->Body) return;
    if (toolEntity->state == Joint || !IsDeep()) return Shrink();
    Grow(toolEntity->Body->Speed(), angularScaleEnabled ? toolEntity->Body->AngularVelocity() : 0.0f);
}

float BladeTrigger2D::MeasureDepth() {
    BladeDepthUtils::EstimateBladeDepthUnionGrid(trigger, _active, samplesPerAxis, lastOverlapArea, lastBladeArea);
    const float depth = BladeDepthUtils::DepthOf(lastOverlapArea, BladeDepthUtils::EstimateBladeThickness(trigger));
    if (!ignoreScaleInDepth) return depth;
    const Vec2 growth = BladeDepthUtils::ScaleRatio(Object().LocalScale(), _baseScale);
    // A grown trigger covers more of the target, so a depth of 0.9 at 1.5 times the base scale is
    // reported as 0.6.
    return depth / std::max(growth.x, growth.y);
}

bool BladeTrigger2D::IsDeep() const { return toolEntity->bladeDepth >= toolEntity->jointDepth; }
