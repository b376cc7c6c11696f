#pragma once

#include <optional>

#include "game/entities/core/collider_cooldowns.h"
#include "game/entities/core/material_definition.h"

class ToolEntity;

// Makes a tool's blows tell on the materials that name its kind: an axe's on wood, a pickaxe's on stone.
class ToolExtraDamage : public Component {
public:
    Game::Core::ExtraToolDamageKind toolKind = Game::Core::ExtraToolDamageKind::None;
    // A blow deals the base, and the coefficient for each unit of speed.
    float baseDamage = 2.0f;
    float speedCoef = 0.2f;
    float perColliderCooldown = 0.15f;
    bool applyOnTriggers = true;

    void TryDamage(Ref<engine::Collider> other, float relSpeed, const std::optional<Vec2>& point = {});

    void OnCreate() override;
    void OnContactBegin(const engine::Contact& contact) override;
    void OnTriggerBegin(Ref<engine::Collider> other) override;

private:
    Routine Cooldown();

    Ref<ToolEntity> _tool;
    Game::Core::ColliderCooldowns _lastHit;
    bool _isCooldown = false;
};
