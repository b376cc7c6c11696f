/*
 * Turns the tool's state into injection events by comparing it with the state of the previous
 * update. Entering Joint starts an injection, staying there ticks it, and leaving ends it. The
 * start spends the syringe, after which CanPenetrate refuses every collider.
 */
#include "game/weapons/syringes/syringe_entity_2d.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "game/characters/ragdoll/ragdoll_balance.h"
#include "game/characters/ragdoll/ragdoll_controller.h"

void SyringeEntity2D::OnCreate() {
    ToolEntity::OnCreate();
    // A syringe that is created already stuck thus starts no injection.
    lastState = state;
    if (!animator) animator = GetInChildren<engine::Animator>();
}

bool SyringeEntity2D::CanPenetrate(Ref<engine::Collider> other) const {
    if (injectionConsumed) return false;
    // Spin counts in both directions, and a negative limit acts as 0.
    if (Body && std::abs(Body->AngularVelocity()) > std::max(0.0f, maxPenetrationAngularSpeed)) return false;
    return ToolEntity::CanPenetrate(other);
}

void SyringeEntity2D::OnUpdate() {
    Log::Info("[SyringeEntity2D] Update: lastState={}, state={}, CurrentTarget={}", NameOf(lastState), StateName(),
              NameOrNull(CurrentTarget()));
    const bool wasStuck = std::exchange(lastState, state) == ToolState::Joint;
    const bool isStuck = state == ToolState::Joint;

    if (isStuck && !wasStuck) {
        Log::Info("[SyringeEntity2D] ПЕРЕХОД В JOINT ОБНАРУЖЕН! CurrentTarget={}", NameOrNull(CurrentTarget()));
        // Kept so that OnInjectEnd gets the target that the start got, whatever the tool points at
        // by then.
        currentTarget = CurrentTarget();
        OnInjectStart(currentTarget);
    } else if (wasStuck && !isStuck) {
        if (currentTarget) OnInjectEnd(currentTarget);
        currentTarget = nullptr;
    }
    // Also runs in the update that started the injection, right after OnInjectStart.
    if (state == ToolState::Joint && currentTarget) OnInjectTick(currentTarget);
}

void SyringeEntity2D::OnInjectStart(Ref<PhysicalEntity2D> /*target*/) {
    PlayInjectAnimation();
    // CanPenetrate relies on this, so an override has to call this base method.
    injectionConsumed = true;
}

void SyringeEntity2D::PlayInjectAnimation() {
    if (animator && !injectTriggerName.empty()) animator->SetTrigger(injectTriggerName);
}

std::vector<Ref<RagdollBalance>> SyringeEntity2D::LimbsOf(Ref<PhysicalEntity2D> target) {
    const auto character = target ? target->GetInParent<RagdollController>() : nullptr;
    if (!character) return {};
    return character->GetAllInChildren<RagdollBalance>(Inactive::Include);
}

std::string_view SyringeEntity2D::NameOrNull(Ref<Component> component) {
    return component ? std::string_view(component->Name()) : "NULL";
}
