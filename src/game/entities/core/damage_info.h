#pragma once

#include <string>
#include <string_view>

#include "game/prelude.h"

namespace Game::Core {

namespace DamageCause {
inline constexpr std::string_view kImpact = "impact";
inline constexpr std::string_view kBullet = "bullet";
inline constexpr std::string_view kExplosion = "explosion";
inline constexpr std::string_view kBlade = "blade";
inline constexpr std::string_view kPenetration = "penetration";
inline constexpr std::string_view kTransportImpact = "transport-impact";
inline constexpr std::string_view kToolExtra = "tool-extra";
inline constexpr std::string_view kLeverCollapse = "lever-collapse";
}  // namespace DamageCause

// One hit, on its way from whatever dealt it to a Health.
struct DamageInfo {
    DamageInfo(float amount, Vec2 point, Vec2 dir, std::string_view cause, Ref<SceneObject> instigator)
        : Amount(amount), Point(point), Direction(dir), Cause(cause), Instigator(instigator) {}

    float Amount;
    Vec2 Point;
    // As the source gives it: not normalised, and possibly zero.
    Vec2 Direction;
    std::string Cause;
    Ref<SceneObject> Instigator;

    void Multiply(float f) { Amount *= f; }
    void Increase(float amount);
};

class IDamageable {
public:
    virtual ~IDamageable() = default;
    virtual void ApplyDamage(const DamageInfo& damage) = 0;
    virtual bool IsAlive() const = 0;
};

// A component beside a Health that can refuse a hit.
class IDamageFilter {
public:
    virtual ~IDamageFilter() = default;
    virtual bool CanApplyDamage(const DamageInfo& damageInfo) const = 0;
};

}  // namespace Game::Core
