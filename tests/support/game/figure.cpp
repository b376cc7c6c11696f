/*
 * Places characters for tests and reads their condition straight from the scene. No result is
 * cached: the queries search below Root on each call, so they follow limbs that come off or
 * vanish. Queries by name go through Limb, while the totals walk the components among Root's
 * children.
 */
#include "support/game/figure.h"

#include <optional>

#include "game/interaction/items/item_controller.h"

namespace {

constexpr float kGreatestLean = 15.0f;
constexpr float kGreatestSpeed = 0.2f;

}  // namespace

Figure Figure::Place(Vec2 point, std::string_view name) {
    const auto character = Resources::Require<engine::Template>(fmt::format("Items/{}", name));
    const Figure figure{character->Instantiate({.Position = point})};
    ItemController::Instance()->Add({}, figure.View());
    return figure;
}

Ref<Flesh> Figure::Limb(std::string_view name) const {
    const Ref<SceneObject> limb = Root->FindDescendant(name);
    return limb ? limb->Get<Flesh>() : nullptr;
}

int Figure::AttachedLimbs() const {
    const auto isAttached = [](const Ref<RagdollBalance>& limb) { return limb->LinkOk(); };
    return static_cast<int>(std::ranges::count_if(Root->GetAllInChildren<RagdollBalance>(), isAttached));
}

float Figure::Wounds() const {
    float lost = 0.0f;
    for (const Ref<Flesh>& limb : Root->GetAllInChildren<Flesh>())
        lost += limb->Health->maxHP - limb->Health->CurrentHP;
    return lost;
}

bool Figure::IsUpright() const {
    for (const char* name : {"Body", "Head", "Front Leg", "Back Leg"}) {
        const Ref<Flesh> limb = Limb(name);
        // A lost or detached limb has no say in the posture. The null test must come first,
        // because Balance dereferences what Limb returns.
        if (!limb || !Balance(name)->LinkOk()) continue;
        // Wrapping discards full turns: 350 degrees becomes -10, a lean of 10, which passes.
        const float lean = std::abs(engine::WrapAngle180(limb->Body->Angle()));
        if (lean > kGreatestLean) return false;
    }
    return View()->IsAlive();
}

bool Figure::IsStanding() const {
    const auto isAtRest = [](Ref<RagdollBalance> limb) {
        return !limb->LinkOk() || limb->rb->Speed() < kGreatestSpeed;
    };
    return IsUpright() && std::ranges::all_of(Root->GetAllInChildren<RagdollBalance>(), isAtRest);
}

engine::Rect Figure::Bounds() const {
    std::optional<engine::Rect> bounds;
    for (const Ref<Flesh>& limb : Root->GetAllInChildren<Flesh>()) {
        bounds = bounds ? bounds->Union(limb->Col->Bounds()) : limb->Col->Bounds();
    }
    // Throws std::bad_optional_access when no Flesh is left.
    return bounds.value();
}

void Figure::Toss(Vec2 velocity, float spin) const {
    for (const Ref<Flesh>& limb : Root->GetAllInChildren<Flesh>()) {
        const Vec2 arm = limb->Body->WorldCenterOfMass() - Position();
        // Adds the speed that a rigid turn about Position gives at this arm, so the figure spins
        // as one piece. With an arm of 2 and a spin of 90 degrees per second, that is about 3.14
        // across the arm.
        limb->Body->SetVelocity(velocity + engine::Perpendicular(arm) * spin * engine::kDegToRad);
        limb->Body->SetAngularVelocity(spin);
    }
}
