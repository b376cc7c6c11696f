/*
 * Answers questions about a character from its ragdoll's limbs and child components, tells
 * listeners when it turns, and fades its sprites. OnCreate has to run first, because it fetches
 * the controller and the rigid bodies that the queries and SetPhysical read. The torso is searched
 * for by name and then kept, and both the test for life and the x position go through it. On each
 * frame the limb list is checked for a head, and without one the ragdoll is turned off.
 */
#include "game/characters/character_view.h"

#include "engine/core/scope_exit.h"
#include "engine/core/text.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "game/characters/ragdoll/humonoid_controller.h"
#include "game/characters/ragdoll/ragdoll_balance.h"
#include "game/effects/optimization/optimization_controller.h"
#include "game/entities/core/physical_entity_2d.h"
#include "game/interaction/items/item_visitor.h"
#include "game/war_ai/hands/active_weapon_point.h"
#include "game/war_ai/hands/weapon_zone_trigger_2d.h"
#include "game/war_ai/movement/leg_checker.h"

namespace {

// A fade first holds its start alpha for this long and then blends over the next span, so it takes
// about 0.3 seconds, rounded up to whole frames.
constexpr float kFadeHoldSeconds = 0.1f;
constexpr float kFadeSeconds = 0.2f;

using Renderers = std::vector<Ref<engine::SpriteRenderer>>;

// A limb without a sprite renderer puts an empty reference in the list, so each one is tested.
void SetAlpha(const Renderers& renderers, float alpha) {
    for (const Ref<engine::SpriteRenderer>& renderer : renderers) {
        if (renderer) renderer->Color.a = alpha;
    }
}

// Empty when the collider is not that of a head.
Ref<CharacterView> OwnerOfHead(const engine::Collider& collider) {
    // Both tests must pass: the collider's own object carries a RagdollBalance, and its name
    // contains "Head".
    if (!collider.Get<RagdollBalance>() || !engine::Contains(collider.Name(), "Head")) return {};
    return collider.GetInParent<CharacterView>();
}

}  // namespace

void CharacterView::Accept(IBaseItemVisitor& visitor) { visitor.Visit(*this); }

bool CharacterView::IsAlive() { return _humonoidController && _humonoidController->IsWorking() && Body(); }

Ref<SceneObject> CharacterView::Body() {
    // Only a torso that was found is kept. An empty result is not, so the next call searches
    // again.
    if (_body || !_humonoidController) return _body;
    for (const RagdollController::LimbEntry& limb : _humonoidController->limbs) {
        if (limb.balance && engine::Contains(limb.balance->Name(), "Body")) return _body = limb.balance->Object();
    }
    return {};
}

float CharacterView::GetXPosition() {
    const Ref<SceneObject> body = Body();
    // Without a torso the answer is 0, which a caller cannot tell from a torso that stands at x =
    // 0.
    return body ? body->Position().x : 0.0f;
}

void CharacterView::Flip() {
    Flipped.Raise(this);
    UpdateFlip();
}

// The old side is not compared, so the event is raised even when the character already faces
// right.
void CharacterView::FlipRight() {
    UpdateRight();
    FlippedRight.Raise(this);
}

void CharacterView::FLipLeft() {
    UpdateLeft();
    FlippedLeft.Raise(this);
}

void CharacterView::Appear(float newAlpha) {
    Init();
    // A last target of exactly 1 starts the next fade from 0, so calling Appear(1) twice fades in
    // from nothing both times. After Appear(0.5), Appear(1) runs from 0.5 to 1.
    StartRoutine(Fade(_lastAlpha == 1.0f ? 0.0f : _lastAlpha, newAlpha));
    // Stored after the fade is set up, since the line above needs the previous target.
    _lastAlpha = newAlpha;
}

std::vector<Ref<WeaponZoneTrigger2D>> CharacterView::GetWeaponZoneTrigger2D() const {
    return GetAllInChildren<WeaponZoneTrigger2D>();
}

std::vector<Ref<LegChecker>> CharacterView::GetLegCheckers() const { return GetAllInChildren<LegChecker>(); }

Ref<SceneObject> CharacterView::GetRandomLimb() const {
    if (!_humonoidController) return {};
    std::vector<Ref<SceneObject>> attached;
    for (const RagdollController::LimbEntry& limb : _humonoidController->limbs) {
        if (limb.balance && limb.balance->LinkOk()) attached.emplace_back(limb.balance->Object());
    }
    // The upper bound is left out of the draw: with three limbs attached, Range(0, 3) gives index
    // 0, 1 or 2. An empty list has no valid index, hence the test.
    return attached.empty() ? nullptr : attached[Random::Range(0, static_cast<int>(attached.size()))];
}

// Gives 0 when no child is an ActiveWeaponPoint, or when that point has no RagdollBalance beside
// it.
float CharacterView::GetRagdollHandBalance() const {
    const Ref<ActiveWeaponPoint> grip = GetInChildren<ActiveWeaponPoint>();
    const Ref<RagdollBalance> hand = grip ? grip->Get<RagdollBalance>() : nullptr;
    return hand ? hand->restingAngle : 0.0f;
}

bool CharacterView::IsUnderCharacterAnotherCharacter(const std::vector<Ref<CharacterView>>& characterViews) const {
    std::vector<Ref<engine::Collider>> touched;
    for (const Ref<LegChecker>& checker : GetLegCheckers()) {
        const Ref<engine::Collider> leg = checker->Get<engine::Collider>();
        if (!leg) continue;
        engine::physics::OverlapCollider(*leg, {}, touched);
        for (const Ref<engine::Collider>& other : touched) {
            const Ref<CharacterView> owner = OwnerOfHead(*other);
            // The character's own head does not count, nor does that of a character outside the
            // given list.
            if (owner && owner.Get() != this && std::ranges::count(characterViews, owner) > 0) return true;
        }
    }
    return false;
}

void CharacterView::OnCreate() {
    _humonoidController = Get<HumonoidController>();
    // Collected once: a rigid body added to the character later is not reached by SetPhysical.
    _rigidbody2Ds = GetAllInChildren<engine::RigidBody>();
    OptimizationController::RegisterCharacterView(this);
}

void CharacterView::OnDestroy() { OptimizationController::UnregisterCharacterView(this); }

void CharacterView::OnFrame() {
    if (!_humonoidController) return;
    const auto& limbs = _humonoidController->limbs;
    const auto head = std::ranges::find(limbs, "Head", &RagdollController::LimbEntry::name);
    // A head entry whose balance is gone counts as no head. The call is repeated on each frame for
    // as long as that lasts.
    if (head == limbs.end() || !head->balance) _humonoidController->TurnOffRagdoll();
}

void CharacterView::SetPhysical(bool isPhysical) {
    for (const Ref<engine::RigidBody>& body : _rigidbody2Ds) {
        if (!body) continue;
        // Turning physics on sets the scale to 1, whatever it was before. While physics is off,
        // the collider is a trigger and pushes nothing.
        body->SetGravityScale(isPhysical ? 1.0f : 0.0f);
        if (const auto collider = body->Get<engine::Collider>()) collider->SetTrigger(!isPhysical);
    }
}

Routine CharacterView::Fade(float startAlpha, float newAlpha) {
    Renderers renderers;
    // Gathered once, so a limb added during the fade keeps its own alpha.
    for (const auto& limb : GetAllInChildren<Game::Core::PhysicalEntity2D>()) {
        renderers.push_back(limb->Get<engine::SpriteRenderer>());
    }
    // Also when its object is switched off halfway, which would leave the limbs faint for good.
    const engine::ScopeExit faded(*this, [&renderers, newAlpha] { SetAlpha(renderers, newAlpha); });
    // The alpha is set before the time is counted: at 0.04 seconds a frame, the start alpha is
    // applied on three frames.
    for (float held = 0.0f; held < kFadeHoldSeconds;) {
        SetAlpha(renderers, startAlpha);
        held += Time::Delta();
        co_await engine::NextFrame();
    }
    for (float elapsed = 0.0f; elapsed < kFadeSeconds;) {
        // Time is added before the blend, so the first step already moves. With frames of 0.05
        // seconds, a fade from 0 to 1 begins at 0.25 and goes on to 0.5.
        elapsed += Time::Delta();
        SetAlpha(renderers, engine::Lerp(startAlpha, newAlpha, elapsed / kFadeSeconds));
        co_await engine::NextFrame();
    }
}
