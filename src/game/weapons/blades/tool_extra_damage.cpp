/*
 * Contacts and, if enabled, triggers lead to one routine that deals extra damage to living targets
 * whose material names this tool's kind. Two cooldowns limit it: one per collider, and a short one
 * shared by all that starts only after damage was dealt.
 */
#include "game/weapons/blades/tool_extra_damage.h"

#include "engine/core/scope_exit.h"
#include "engine/physics/physics.h"
#include "game/entities/blocks/damage_block_handler.h"
#include "game/weapons/blades/tool_entity.h"

namespace {

// One swing that meets two blocks at their seam harms only one.
constexpr float kCooldownSeconds = 0.05f;

}  // namespace

void ToolExtraDamage::OnCreate() { _tool = Get<ToolEntity>(); }

void ToolExtraDamage::OnContactBegin(const engine::Contact& contact) {
    if (_isCooldown) return;
    std::optional<Vec2> point;
    if (contact.PointCount > 0) point = contact.Points[0].Position;
    TryDamage(contact.OtherCollider, engine::Length(contact.RelativeVelocity), point);
}

void ToolExtraDamage::OnTriggerBegin(Ref<engine::Collider> other) {
    if (_isCooldown || !applyOnTriggers || !other) return;
    // A helper zone is no part of the thing that carries it.
    if (other->Object().Layer() == engine::Layers::kIgnoreRaycast) return;
    // A trigger has no relative velocity to offer, so the tool's own speed stands in.
    TryDamage(other, _tool ? engine::Length(_tool->Velocity()) : 0.0f, other->ClosestPoint(Position()));
}

void ToolExtraDamage::TryDamage(Ref<engine::Collider> other, float relSpeed, const std::optional<Vec2>& point) {
    if (!other || _lastHit.IsRunning(other)) return;
    // Started before the target is examined, so a collider that turns out unsuitable is not looked
    // up again until its cooldown ends.
    _lastHit.Start(other, std::max(0.0f, perColliderCooldown));

    const auto target = other->GetInParent<Game::Core::PhysicalEntity2D>();
    if (!target || !target->Health || !target->Health->IsAlive()) return;
    if (!target->Material || target->Material->extraDamageTool != toolKind) return;
    // A base of 2, a coefficient of 0.5 and a speed of 6 give 5.
    const float amount = std::max(0.0f, baseDamage) + std::max(0.0f, relSpeed) * std::max(0.0f, speedCoef);
    if (amount <= 0.0f) return;

    // Without a tool or a body, the object's right side serves as the direction.
    const Vec2 direction = _tool && _tool->Body ? _tool->Velocity() : Object().Right();
    DamageBlockHandler::ApplyDamage(
        target, {amount, point.value_or(Position()), direction, Game::Core::DamageCause::kToolExtra, Object()});
    StartRoutine(Cooldown());
}

Routine ToolExtraDamage::Cooldown() {
    _isCooldown = true;
    // Clears the flag whichever way the routine's scope ends; left set, it would block all further
    // extra damage.
    const engine::ScopeExit ended(*this, [this] { _isCooldown = false; });
    co_await engine::Seconds(kCooldownSeconds);
}
