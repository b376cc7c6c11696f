/*
 * Contacts between the tool and an accepted collider are off while it is tracked, and come back on
 * only for one that was tracked; meanwhile the zone grows with the body's linear and angular
 * speed.
 */
#include "game/weapons/blades/blade_ignore_trigger_2d.h"

#include "engine/physics/rigid_body.h"
#include "game/weapons/blades/tool_entity.h"

void BladeIgnoreTrigger2D::OnTriggerBegin(Ref<engine::Collider> other) {
    if (!ToolAccepts(other)) return;
    Track(other);
    toolEntity->IgnoreCollision(other);
}

void BladeIgnoreTrigger2D::OnTriggerEnd(Ref<engine::Collider> other) {
    if (Untrack(other) && toolEntity) toolEntity->UnignoreCollision(other);
}

void BladeIgnoreTrigger2D::OnPhysicsStep() {
    if (!scaleEnabled || !toolEntity || !toolEntity->Body) return;
    Grow(toolEntity->Body->Speed(), toolEntity->Body->AngularVelocity());
}
