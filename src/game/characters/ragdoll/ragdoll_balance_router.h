#pragma once

#include <vector>

#include "game/shell/router.h"

class BaseItemView;
class RagdollBalance;

// Scales the drive forces and the joint break forces of every character by the configuration's coefficients.
class RagdollBalanceRouter : public IRouter {
public:
    void Init() override;

private:
    // The template's own values are kept, so that any coefficient, 0 included, can be undone.
    struct Limb {
        Ref<RagdollBalance> balance;
        float force;
        float breakForce;
    };

    void OnAdded(Ref<BaseItemView> obj);
    void UpdateConfig();
    static void UpdateRagdoll(const Limb& limb);

    std::vector<Limb> _ragdollBalances;
};
