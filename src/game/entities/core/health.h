#pragma once

#include "game/entities/core/damage_info.h"

namespace Game::Core {

// The hit points of one entity. A disabled Health takes no damage, and a dead one no more.
class Health : public Component, public IDamageable {
public:
    float maxHP = 50.0f;
    // The fatal hit may take it below zero.
    float CurrentHP = 0.0f;

    // A hit raises these in this order. OnDamaged carries the hit points left, never below zero.
    Event<float> OnDamaged;
    Event<Ref<Health>, Ref<SceneObject>> OnDamagedWithComponent;
    Event<> OnDeath;
    // Never raised.
    Event<Ref<SceneObject>> OnDeathWithComponent;

    void ApplyDamage(const DamageInfo& damage) override;
    bool IsAlive() const override { return CurrentHP > 0.0f; }

    float MaxHP() const { return maxHP; }
    void Heal(float v);
    void SetMaxHP(float newMax, bool refill);

    void OnCreate() override { CurrentHP = maxHP; }
};

}  // namespace Game::Core
