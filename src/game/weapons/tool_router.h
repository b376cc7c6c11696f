#pragma once

#include <unordered_map>
#include <vector>

#include "game/shell/router.h"

class BaseItemView;
class GunEntity2D;
class ToolEntity;

// Scales the damage of spawned weapons by the configuration's coefficients. Tools follow every update; a gun keeps the
// coefficient that it was spawned with.
class ToolRouter : public IRouter {
public:
    void Init() override;

private:
    void OnAdded(Ref<BaseItemView> view);
    void UpdateConfig();
    void UpdateTool(ToolEntity& tool);
    void UpdateExtraDamage(const ToolEntity& tool);
    void UpdateGun(GunEntity2D& gun);
    // Sets the owner's damage to the coefficient times what it was when the router first saw it.
    void Rescale(Component& owner, float& damage, float coefficient);
    void ForgetDestroyed();

    struct Scaling {
        float unscaledDamage;
        float coefficient;
    };

    std::vector<Ref<ToolEntity>> _toolEntities;
    std::unordered_map<Ref<Component>, Scaling> _scalings;
};
