#include "game/weapons/syringes/dublicate_syringe.h"

#include <optional>
#include <set>

#include "engine/physics/physics.h"
#include "engine/physics/settings.h"
#include "game/characters/flesh/flesh.h"
#include "game/characters/ragdoll/ragdoll_balance.h"
#include "game/characters/ragdoll/ragdoll_controller.h"
#include "game/entities/core/base_item_view.h"
#include "game/interaction/items/item_controller.h"
#include "game/weapons/syringes/dublicate_controller.h"

namespace {

constexpr float kWallClearance = 0.5f;
// Between the copy and the character, or what is stuck in it.
constexpr float kSideClearance = 0.2f;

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

// How wide the character is, with the blades and needles that stick in it.
float OccupiedWidth(const RagdollController& character) {
    std::optional<engine::Rect> span;
    const auto take = [&span](const engine::Collider& collider) {
        span = span ? span->Union(collider.Bounds()) : collider.Bounds();
    };
    for (const auto& limb : character.limbs) {
        if (limb.col) take(*limb.col);
    }
    for (const auto& tool : engine::FindAll<ToolEntity>()) {
        const auto target = tool->CurrentTarget();
        if (tool->collider && target && target->GetInParent<RagdollController>() == &character) take(*tool->collider);
    }
    return span ? span->Size().x : 0.0f;
}

// A copy that stood where it was drawn would stand in the character, and the two would burst apart; it steps out to
// that side, or to the other when a wall leaves no room there.
float StepBeside(Vec2 from, float drawn, float width) {
    const float least = width + kSideClearance;
    const float side = drawn < 0.0f ? -1.0f : 1.0f;
    const float step = StopAtWalls(from, side * std::max(std::abs(drawn), least));
    if (std::abs(step) >= least) return step;
    const float other = StopAtWalls(from, -side * least);
    return std::abs(other) > std::abs(step) ? other : step;
}

}  // namespace

void DublicateSyringe::OnInjectStart(Ref<PhysicalEntity2D> target) {
    if (IsClone) return;
    SyringeEntity2D::OnInjectStart(target);
    if (!target || isClone || hasCloned) return;

    const auto character = target->GetInParent<RagdollController>();
    const SceneObject& root = character ? character->Object() : target->Object().Root();
    const Vec2 origin = character ? StandingPosition(*character) : root.Position();
    const float drawn = DrawSpawnOffset();
    const Vec2 shift{character ? StepBeside(origin, drawn, OccupiedWidth(*character)) : StopAtWalls(origin, drawn),
                     0.0f};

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
    // A copy lies in the copied character where the syringe lies in this one, and would pry the two apart.
    const auto keepOutOfCopy = [this](Ref<BaseItemView> copy) {
        if (!copy || !_copy) return;
        for (const auto& own : copy->GetAllInChildren<engine::Collider>(Inactive::Include)) {
            for (const auto& limb : _copy->GetAllInChildren<Flesh>(Inactive::Include))
                engine::physics::IgnoreCollision(own, limb->Col);
        }
    };
    const auto registry = ItemController::Instance();
    if (registry) registry->Added.Add(this, keepOutOfCopy);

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
    if (registry) registry->Added.Remove(this);
}

void DublicateSyringe::MarkAsClone() {
    isClone = true;
    SetEnabled(false);
}

void DublicateSyringe::OnCloneCreate(Ref<SceneObject> clone) {
    if (!clone) return;
    _copy = clone;
    if (resetPhysicsOnClone) {
        for (const auto& body : clone->GetAllInChildren<engine::RigidBody>(Inactive::Include)) {
            body->SetVelocity({});
            body->SetAngularVelocity(0.0f);
        }
    }
    for (const auto& syringe : clone->GetAllInChildren<DublicateSyringe>(Inactive::Include)) syringe->MarkAsClone();
}
