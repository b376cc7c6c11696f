/*
 * Applies the configuration's damage coefficients to items as they are added. Tools are also
 * remembered and scaled again at each configuration update, together with their extra damage,
 * while guns are scaled only on being added. All of them go through Rescale, which works from the
 * stored unscaled damage.
 */
#include "game/weapons/tool_router.h"

#include "game/interaction/items/item_controller.h"
#include "game/shell/config/global_config_controller.h"
#include "game/weapons/blades/tool_entity.h"
#include "game/weapons/blades/tool_extra_damage.h"
#include "game/weapons/guns/gun_entity_2d.h"

void ToolRouter::Init() {
    GlobalConfigController::Instance()->Updated.Add(this, &ToolRouter::UpdateConfig);
    ItemController::Instance()->Added.Add(this, &ToolRouter::OnAdded);
}

void ToolRouter::OnAdded(Ref<BaseItemView> view) {
    ForgetDestroyed();
    if (const auto tool = view->Get<ToolEntity>()) {
        UpdateTool(*tool);
        _toolEntities.push_back(tool);
    }
    if (const auto gun = view->Get<GunEntity2D>()) UpdateGun(*gun);
}

void ToolRouter::UpdateConfig() {
    // Has to come first, since the loop dereferences each tool without a check.
    ForgetDestroyed();
    for (const auto& tool : _toolEntities) UpdateTool(*tool);
}

void ToolRouter::UpdateTool(ToolEntity& tool) {
    Rescale(tool, tool.penetrationBaseDamage, LiveConfig().ToolDamageCoefficient);
    UpdateExtraDamage(tool);
}

void ToolRouter::UpdateExtraDamage(const ToolEntity& tool) {
    if (const auto extra = tool.Get<ToolExtraDamage>()) {
        // The extra damage is a component of its own, so its unscaled value is stored apart from
        // the tool's.
        Rescale(*extra, extra->baseDamage, LiveConfig().ToolExtraDamageCoefficient);
    }
}

void ToolRouter::UpdateGun(GunEntity2D& gun) {
    const float coefficient = LiveConfig().GunsDamageCoefficient;
    Log::Error("gunDamage {}", coefficient);
    if (const auto earlier = _scalings.find(Ref<Component>(gun)); earlier != _scalings.end()) {
        Log::Error("GUN MULTIPLIER {}", earlier->second.coefficient);
    }
    Rescale(gun, gun.bulletDamage, coefficient);
}

void ToolRouter::Rescale(Component& owner, float& damage, float coefficient) {
    // An entry that exists keeps its unscaled damage, so coefficients do not pile up: 10 becomes
    // 15 at 1.5, and then 20 at 2, not 30. Damage that was set elsewhere in between is
    // overwritten.
    Scaling& scaling = _scalings.try_emplace(Ref<Component>(owner), Scaling{damage, coefficient}).first->second;
    scaling.coefficient = coefficient;
    damage = scaling.unscaledDamage * coefficient;
}

void ToolRouter::ForgetDestroyed() {
    engine::EraseDestroyed(_toolEntities);
    std::erase_if(_scalings, [](const auto& entry) { return !entry.first; });
}
