#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/characters/ragdoll/ground_probe.h"

class RagdollBalance;

namespace engine {
class RigidBody;
}

// The table of a character's limbs, the switch of their balances, and the probe for the ground under them.
class RagdollController : public Component {
public:
    struct LimbEntry {
        std::string name;
        Ref<RagdollBalance> balance{};
        bool checkGround = true;
        // These two are taken from the balance's object.
        Ref<engine::RigidBody> rb{};
        Ref<engine::Collider> col{};
    };
    using LimbFilter = std::function<bool(const LimbEntry&)>;

    std::vector<LimbEntry> limbs;
    std::string _bodyLimbName = "Body";
    GroundProbe _groundProbe;
    // Probes a second; 0 or less probes on every call.
    int _groundCheckHz = 0;
    // The pause between the hit sounds of the limbs, and what is left of it.
    float _hitSoundCooldown = 0.2f;
    float hitSoundCooldownNow = 0.0f;
    // The player holds the character by a limb. Meanwhile its balances cannot be switched.
    bool IsInHand = false;

    // Ignores case; null when there is no such limb.
    LimbEntry* GetLimb(std::string_view limbName);
    void EnsureLimb(std::string_view name);
    void AddBalanceFromChildrenByName();

    // Without a filter, asking for the state that it has already changes nothing.
    virtual void SetRagdollActive(bool active, const LimbFilter& exclude = {});
    // These edit the list of balances that SetRagdollActive leaves alone.
    void AddRagdollBalance(Ref<RagdollBalance> balance);
    void RemoveRagdollBalance(Ref<RagdollBalance> balance) { std::erase(_balances, balance); }
    void UpdateBalances(std::vector<Ref<RagdollBalance>> list) { _balances = std::move(list); }

    // Probes under the legs, or under the torso of a character that has none.
    bool AnyLimbTouchingGround();
    // Counts one physics step on every call.
    bool ShouldDoGroundCheckThisStep();
    void UpdateHitSoundCooldown() { hitSoundCooldownNow = _hitSoundCooldown; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDrawGizmos() override { _groundProbe.DrawGizmos(); }

protected:
    virtual void OnRagdollStateChanged(bool /*isActive*/) {}

private:
    void OnFrame() override { hitSoundCooldownNow -= Time::Delta(); }

    void CacheBodiesAndColliders();
    void IgnoreSelfCollisions() const;
    bool ProbeGround();
    bool IsExempt(Ref<RagdollBalance> balance) const;

    std::vector<Ref<RagdollBalance>> _balances;
    Ref<CharacterView> _ownerCharacterView;
    float _groundTimer = 0.0f;
    bool _cachedGrounded = false;
    bool _activeRagdoll = true;
};
