/*
 * Looks up limbs by name, switches their balances as a group and tells whether the character
 * stands on something. Creation and enabling both fill each entry's body and collider from its
 * balance, which the ground probe and the self-collision setup rely on. The ground answer is kept
 * between probes when a probe rate is set.
 */
#include "game/characters/ragdoll/ragdoll_controller.h"

#include "engine/core/text.h"
#include "engine/physics/physics.h"
#include "game/characters/character_view.h"
#include "game/characters/ragdoll/ragdoll_balance.h"

namespace {

// A leg that has been torn off lies on the floor, and says nothing about where its owner is.
bool CarriesWeight(const RagdollController::LimbEntry& limb) {
    if (!limb.checkGround || !limb.col || !engine::ContainsIgnoringCase(limb.name, "Leg")) return false;
    // A leg without a balance has no link to test and counts as attached.
    return !limb.balance || limb.balance->LinkOk();
}

}  // namespace

RagdollController::LimbEntry* RagdollController::GetLimb(std::string_view limbName) {
    if (limbName.empty()) return nullptr;
    for (LimbEntry& limb : limbs) {
        if (engine::EqualsIgnoringCase(limb.name, limbName)) return &limb;
    }
    return nullptr;
}

void RagdollController::EnsureLimb(std::string_view name) {
    if (!GetLimb(name)) limbs.push_back({std::string(name)});
}

void RagdollController::AddBalanceFromChildrenByName() {
    for (const Ref<SceneObject>& child : Object().Children()) {
        LimbEntry* limb = GetLimb(child->Name);
        if (limb && !limb->balance) limb->balance = child->Get<RagdollBalance>();
    }
}

void RagdollController::SetRagdollActive(bool active, const LimbFilter& exclude) {
    // A request made while the character is held is dropped, not queued, so the caller must ask
    // again after the release.
    if (IsInHand || (!exclude && active == _activeRagdoll)) return;
    _activeRagdoll = active;
    for (const LimbEntry& limb : limbs) {
        if (!limb.balance || (exclude && exclude(limb)) || IsExempt(limb.balance)) continue;
        limb.balance->SetEnabled(active);
    }
    OnRagdollStateChanged(active);
}

void RagdollController::AddRagdollBalance(Ref<RagdollBalance> balance) {
    if (!IsExempt(balance)) _balances.push_back(balance);
}

bool RagdollController::AnyLimbTouchingGround() {
    if (ShouldDoGroundCheckThisStep()) _cachedGrounded = ProbeGround();
    return _cachedGrounded;
}

bool RagdollController::ShouldDoGroundCheckThisStep() {
    if (_groundCheckHz <= 0) return true;
    _groundTimer += engine::kPhysicsStepSeconds;
    // At 4 probes a second and a step of 0.02 s, for example, the timer passes 0.25 on the 13th
    // step. The reset drops the extra 0.01.
    if (_groundTimer < 1.0f / static_cast<float>(_groundCheckHz)) return false;
    _groundTimer = 0.0f;
    return true;
}

void RagdollController::OnCreate() {
    _ownerCharacterView = GetInParent<CharacterView>();
    CacheBodiesAndColliders();
    IgnoreSelfCollisions();
}

void RagdollController::OnEnable() {
    // Entries may have gained a balance since OnCreate, for instance through
    // AddBalanceFromChildrenByName, and need their body and collider before collisions are set.
    CacheBodiesAndColliders();
    IgnoreSelfCollisions();
}

void RagdollController::CacheBodiesAndColliders() {
    for (LimbEntry& limb : limbs) {
        if (!limb.balance) continue;
        // The body may sit on an object above the balance, but the collider must be on the same
        // one.
        limb.rb = limb.balance->GetInParent<engine::RigidBody>();
        limb.col = limb.balance->Get<engine::Collider>();
    }
}

void RagdollController::IgnoreSelfCollisions() const {
    for (std::size_t i = 0; i < limbs.size(); ++i) {
        // Starting at i + 1 visits each pair once: 4 limbs make 6 pairs.
        for (std::size_t j = i + 1; j < limbs.size(); ++j) engine::physics::IgnoreCollision(limbs[i].col, limbs[j].col);
    }
}

bool RagdollController::ProbeGround() {
    const LimbEntry* body = GetLimb(_bodyLimbName);
    _groundProbe.Begin(_ownerCharacterView, body && body->balance ? body->balance->Position().y : Position().y);

    bool hasLegs = false;
    for (const LimbEntry& limb : limbs) {
        if (!CarriesWeight(limb)) continue;
        if (_groundProbe.FindsGroundUnder(*limb.col)) return true;
        hasLegs = true;
    }
    // The torso counts only when no leg carries weight. A character with attached legs in the air
    // is not grounded, even if its torso touches something.
    return !hasLegs && body && body->col && _groundProbe.FindsGroundUnder(*body->col);
}

bool RagdollController::IsExempt(Ref<RagdollBalance> balance) const {
    return std::ranges::find(_balances, balance) != _balances.end();
}
