/*
 * Resizes what it pierces, provided the target has EntityParameters, and logs its settings, state
 * and decisions along the way. The overrides call the base syringe first, so its own behaviour
 * runs even when the resize is then refused.
 */
#include "game/weapons/syringes/scale_syringe.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/characters/ragdoll/ragdoll_balance.h"
#include "game/entities/parameters/entity_parameters.h"

void ScaleSyringe::OnCreate() {
    SyringeEntity2D::OnCreate();
    Log::Info("[ScaleSyringe] Created: {}", Name());
}

void ScaleSyringe::OnStart() {
    SyringeEntity2D::OnStart();
    Log::Info("[ScaleSyringe] Start - проверка параметров:");
    Log::Info("  - scaleMultiplier: {}", scaleMultiplier);
    Log::Info("  - maxPenetrationAngularSpeed: {}", maxPenetrationAngularSpeed);
    Log::Info("  - jointDepth: {}", jointDepth);
    Log::Info("  - toolMaterials count: {}", toolMaterials.size());
    for (const auto& material : toolMaterials) Log::Info("    - Material: {}", material ? material->Name : "NULL");
}

void ScaleSyringe::OnUpdate() {
    SyringeEntity2D::OnUpdate();
    if (state != ToolState::Free) {
        Log::Info("[ScaleSyringe] State: {}, bladeDepth: {:.3f}, jointDepth: {:.3f}", StateName(), bladeDepth,
                  jointDepth);
    }
    // Repeated on every update, so that limbs which appear later are covered as well.
    engine::Scene::Current().VisitByClass<RagdollBalance>(Inactive::Skip, [this](Ref<RagdollBalance> limb) {
        IgnoreCollision(limb->Get<engine::Collider>());
        return true;
    });
}

// Adds only logging: the base class's answer is returned unchanged, and the speeds printed here
// play no part in it.
bool ScaleSyringe::CanPenetrate(Ref<engine::Collider> other) const {
    const bool canPenetrate = SyringeEntity2D::CanPenetrate(other);
    Log::Info("[ScaleSyringe] CanPenetrate вызван. Collision: {}", NameOrNull(other));
    Log::Info("[ScaleSyringe] base.CanPenetrate вернул: {}", canPenetrate);
    if (Body) {
        Log::Info("[ScaleSyringe] Angular Velocity: {:.2f}, Max allowed: {}", Body->AngularVelocity(),
                  maxPenetrationAngularSpeed);
        Log::Info("[ScaleSyringe] Linear Velocity: {:.2f}", Body->Speed());
    }
    return canPenetrate;
}

void ScaleSyringe::OnInjectStart(Ref<PhysicalEntity2D> target) {
    Log::Info("[ScaleSyringe] OnInjectStart вызван! Target: {}", NameOrNull(target));
    SyringeEntity2D::OnInjectStart(target);
    if (!target) return Log::Warning("[ScaleSyringe] Target == null, выход из OnInjectStart");
    // Without these parameters the target keeps its size, although the base injection has already
    // run.
    if (!target->Get<Game::Core::EntityParameters>()) {
        return Log::Warning("[ScaleSyringe] EntityParameters не найден на {}", target->Name());
    }
    Log::Info("[ScaleSyringe] EntityParameters найден на {}", target->Name());

    // Both axes take their size from x, and each keeps its mirroring.
    const Vec2 scale = target->Object().LocalScale();
    // The sign is dropped here and put back below: a scale of (-2, 1) with a multiplier of 1.5
    // gives a size of 3 and ends as (-3, 3). It works from the current scale, so injections
    // compound: two at 1.5 make 2.25 times the size.
    const float size = std::abs(scale.x) * scaleMultiplier;
    target->Object().SetLocalScale({std::copysign(size, scale.x), std::copysign(size, scale.y)});
}
