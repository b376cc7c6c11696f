#include "game/entities/core/health.h"

namespace Game::Core {
namespace {

constexpr float kSmallestMaxHp = 0.01f;

}  // namespace

void Health::ApplyDamage(const DamageInfo& damage) {
    if (!IsActiveAndEnabled() || std::isnan(damage.Amount) || damage.Amount <= 0.0f) return;
    if (const auto filter = Get<IDamageFilter>(); filter && !filter->CanApplyDamage(damage)) return;
    if (!IsAlive()) return;

    CurrentHP -= damage.Amount;
    // Decided now: a listener may deal the fatal hit itself, and then announces the death itself.
    const bool isFatal = !IsAlive();
    OnDamaged.Raise(std::max(CurrentHP, 0.0f));
    OnDamagedWithComponent.Raise(this, damage.Instigator);
    if (isFatal) OnDeath.Raise();
}

void Health::Heal(float v) {
    if (IsAlive()) CurrentHP = std::min(CurrentHP + v, maxHP);
}

void Health::SetMaxHP(float newMax, bool refill) {
    maxHP = std::max(kSmallestMaxHp, newMax);
    if (refill || maxHP < CurrentHP) CurrentHP = maxHP;
}

}  // namespace Game::Core
