#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/prelude.h"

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
        Ref<engine::RigidBody> rb{};
        Ref<engine::Collider> col{};
    };
    using LimbFilter = std::function<bool(const LimbEntry&)>;

    std::vector<LimbEntry> limbs;
    // The player holds the character by a limb.
    bool IsInHand = false;

    // Ignores case; null when there is no such limb.
    LimbEntry* GetLimb(std::string_view limbName);
    bool AnyLimbTouchingGround();
    virtual void SetRagdollActive(bool active, const LimbFilter& exclude = {});
};
