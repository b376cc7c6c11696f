/*
 * Keeps the list of colliders that a tool's trigger is working on, and resizes the trigger's
 * object with the tool's speed. Grow eases one stored factor from step to step and Shrink resets
 * it. Both scale from the size read in GrowingToolTrigger::OnCreate, so an override of OnCreate
 * has to call it.
 */
#include "game/weapons/blades/tool_trigger.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "game/effects/masks/particle_mask_connecter.h"
#include "game/weapons/blades/tool_entity.h"

namespace {

constexpr float kLowestFullSpeed = 0.0001f;
constexpr float kSmallestScaleFactor = 0.01f;

// A full speed of about zero gives no share at all, which avoids dividing by it.
float ShareOf(float speed, float fullSpeed) {
    return fullSpeed > kLowestFullSpeed ? engine::Clamp01(std::abs(speed) / fullSpeed) : 0.0f;
}

}  // namespace

void ToolTrigger::OnCreate() {
    if (!trigger) trigger = Get<engine::Collider>();
    if (!toolEntity) toolEntity = GetInParent<ToolEntity>();
}

bool ToolTrigger::ToolAccepts(Ref<engine::Collider> other) const {
    return toolEntity && toolEntity->IsSuitableCollision(other) && toolEntity->CanPenetrate(other);
}

void ToolTrigger::Track(Ref<engine::Collider> other) {
    if (std::ranges::find(_active, other) == _active.end()) _active.push_back(other);
}

bool ToolTrigger::Untrack(Ref<engine::Collider> other) {
    const bool wasTracked = std::erase(_active, other) > 0;
    engine::EraseDestroyed(_active);
    return wasTracked;
}

void ToolTrigger::RestoreContacts() {
    // The list is emptied before the loop, so a change to _active during the calls cannot upset
    // the iteration.
    for (const auto& other : std::exchange(_active, {})) {
        if (toolEntity) toolEntity->UnignoreCollision(other);
    }
}

void ToolTrigger::HideMaskedEffects() const {
    for (const auto& connecter : GetAllInChildren<ParticleMaskConnecter>()) connecter->Object().SetActive(false);
}

void GrowingToolTrigger::OnCreate() {
    ToolTrigger::OnCreate();
    _baseScale = Object().LocalScale();
}

void GrowingToolTrigger::Grow(float linearSpeed, float angularSpeed) {
    // The faster motion decides: with the defaults, 10 linear (0.5) beats 90 angular (0.25), and
    // the target is 1.5.
    const float pace =
        std::max(ShareOf(linearSpeed, velocityForMaxScale), ShareOf(angularSpeed, angularSpeedForMaxScale));
    const float target =
        engine::Lerp(std::max(minScaleFactor, kSmallestScaleFactor), std::max(minScaleFactor, maxScaleFactor), pace);
    _scaleFactor = engine::Lerp(_scaleFactor, target, 1.0f - std::exp(-scaleLerpSpeed * engine::kPhysicsStepSeconds));

    // A factor below 1 leaves the base size.
    const float growth = std::max(_scaleFactor - 1.0f, 0.0f);
    Object().SetLocalScale(_baseScale * (1.0f + glm::max(axisScaleStrength, Vec2()) * growth));
}

void GrowingToolTrigger::Shrink() {
    _scaleFactor = 1.0f;
    Object().SetLocalScale(_baseScale);
}
