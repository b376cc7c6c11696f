/*
 * Multiplies each limb's recorded drive force and hinge break force by the live coefficients, once
 * when a character is added and again on every configuration update. Each pass starts from the
 * recorded values, so repeated updates do not compound.
 */
#include "game/characters/ragdoll/ragdoll_balance_router.h"

#include "engine/physics/joint.h"
#include "game/characters/character_view.h"
#include "game/characters/ragdoll/ragdoll_balance.h"
#include "game/interaction/items/item_controller.h"
#include "game/shell/config/global_config_controller.h"

void RagdollBalanceRouter::Init() {
    GlobalConfigController::Instance()->Updated.Add(this, &RagdollBalanceRouter::UpdateConfig);
    ItemController::Instance()->Added.Add(this, &RagdollBalanceRouter::OnAdded);
}

void RagdollBalanceRouter::OnAdded(Ref<BaseItemView> obj) {
    if (!obj.As<CharacterView>()) return;
    // UpdateRagdoll uses the balance unchecked, so entries whose balance is gone must be dropped
    // first.
    std::erase_if(_ragdollBalances, [](const Limb& limb) { return !limb.balance; });
    for (const Ref<RagdollBalance>& balance : obj->GetAllInChildren<RagdollBalance>()) {
        // A second record would take scaled values for the originals: 40 at a coefficient of 0.5
        // is 20, and would become 10.
        if (std::ranges::any_of(_ragdollBalances, [&](const Limb& limb) { return limb.balance == balance; })) continue;
        const float breakForce = balance->hinge ? balance->hinge->BreakForce : engine::kUnbreakable;
        _ragdollBalances.push_back({balance, balance->force, breakForce});
        UpdateRagdoll(_ragdollBalances.back());
    }
}

void RagdollBalanceRouter::UpdateConfig() {
    std::erase_if(_ragdollBalances, [](const Limb& limb) { return !limb.balance; });
    for (const Limb& limb : _ragdollBalances) UpdateRagdoll(limb);
}

void RagdollBalanceRouter::UpdateRagdoll(const Limb& limb) {
    const GlobalConfigData& config = LiveConfig();
    limb.balance->force = std::max(0.0f, limb.force * config.LimbForceCoefficient);
    // An unbreakable joint stays so under any coefficient.
    if (limb.balance->hinge && limb.breakForce != engine::kUnbreakable) {
        limb.balance->hinge->BreakForce = limb.breakForce * config.JointBreakForceCoefficient;
    }
}
