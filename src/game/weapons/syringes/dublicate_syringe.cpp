#include "game/weapons/syringes/dublicate_syringe.h"

#include <set>

#include "engine/physics/physics.h"
#include "game/characters/flesh/flesh.h"
#include "game/characters/ragdoll/ragdoll_balance.h"
#include "game/characters/ragdoll/ragdoll_controller.h"
#include "game/entities/core/base_item_view.h"
#include "game/weapons/syringes/dublicate_controller.h"

namespace {

constexpr float kWallClearance = 0.5f;

// A character's root stays where it was spawned. This is where it would be if the character stood up where it is now.
Vec2 StandingPosition(RagdollController& character) {
    const auto torso = character.GetLimb(character._bodyLimbName);
    const auto figure = character.Get<engine::BoxCollider>();
    if (!torso || !torso->col || !figure) return character.Position();

    float lowest = torso->col->Bounds().Min.y;
    for (const auto& limb : character.limbs) {
        if (limb.col && limb.balance && limb.balance->LinkOk()) lowest = std::min(lowest, limb.col->Bounds().Min.y);
    }
    return {torso->col->Position().x, lowest + figure->Size().y / 2.0f};
}

// Shortens a sideways step that would end in or behind something that cannot give way.
float StopAtWalls(Vec2 from, float step) {
    const float side = engine::Sign(step);
    const float reach = std::abs(step) + kWallClearance;
    for (const auto& hit : engine::physics::RaycastAll(from, {side, 0.0f}, reach, {.IncludeTriggers = false})) {
        const auto body = hit.Collider->AttachedBody();
        if (!body || !body->IsDynamic() || body->IsFrozen())
            return side * std::max(0.0f, hit.Distance - kWallClearance);
    }
    return step;
}

}  // namespace

void DublicateSyringe::OnInjectStart(Ref<PhysicalEntity2D> target) {
    if (IsClone) return;
    SyringeEntity2D::OnInjectStart(target);
    if (!target || isClone || hasCloned) return;

    const auto character = target->GetInParent<RagdollController>();
    const SceneObject& root = character ? character->Object() : target->Object().Root();
    const Vec2 origin = character ? StandingPosition(*character) : root.Position();
    const Vec2 shift{StopAtWalls(origin, DrawSpawnOffset()), 0.0f};

    if (const auto view = root.Get<BaseItemView>()) {
        Log::Error("TO CLOSE {} {}", view->Name(), Name());
        DublicateController::Instance()->Dublicate(view, Vec3(origin + shift, 0.0f), this);
        hasCloned = true;
    }
    CopySyringesOf(root, shift);
}

float DublicateSyringe::DrawSpawnOffset() const {
    if (spawnRadius <= 0.0f) return 0.0f;
    Vec2 sample = Random::InsideUnitCircle();
    for (int i = 0; i < std::max(1, positionSamples); ++i) sample = Random::InsideUnitCircle();
    return sample.x * spawnRadius;
}

void DublicateSyringe::CopySyringesOf(const SceneObject& root, Vec2 shift) {
    std::set<Ref<BaseItemView>> syringes;
    for (const auto& limb : root.GetAllInChildren<Flesh>()) {
        for (const auto& entity : limb->Entities()) {
            if (entity.As<DublicateSyringe>()) syringes.insert(entity->Get<BaseItemView>());
        }
    }
    for (const auto& view : syringes) {
        if (!view) continue;
        DublicateController::Instance()->Dublicate(view, Vec3(view->Position() + shift, 0.0f), this);
        IsClone = true;
    }
}

void DublicateSyringe::MarkAsClone() {
    isClone = true;
    SetEnabled(false);
}

void DublicateSyringe::OnCloneCreate(Ref<SceneObject> clone) const {
    if (!clone) return;
    if (resetPhysicsOnClone) {
        for (const auto& body : clone->GetAllInChildren<engine::RigidBody>(Inactive::Include)) {
            body->SetVelocity({});
            body->SetAngularVelocity(0.0f);
        }
    }
    for (const auto& syringe : clone->GetAllInChildren<DublicateSyringe>(Inactive::Include)) syringe->MarkAsClone();
}
