#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "game/prelude.h"

namespace Game::Audio {
class SoundProfile;
}

namespace Game::Core {

enum class ExtraToolDamageKind { None, Axe, Pickaxe, Shovel };

// What an entity is made of: how it moves, how much it takes, and how it looks and sounds when it is hit.
class MaterialDefinition : public engine::Asset {
public:
    // Mass and hit points are per unit of the entity's Volume.
    float Density = 1.0f;
    float Friction = 0.6f;
    float Bounciness = 0.05f;
    float AngularDrag = 1.0f;
    float LinearDrag = 0.1f;
    float BaseHPPerUnit = 50.0f;
    bool DestroyOnDeath = true;

    // A contact deals a tenth of its speed, times ImpactDamageScale and the VelocityCurve, if that reaches MinDamage.
    bool EnableImpactDamage = true;
    float ImpactDamageScale = 1.0f;
    float MinDamage = 0.05f;
    float PerColliderCooldown = 0.1f;
    engine::LayerMask ImpactLayers = engine::LayerMask::All();
    // Without keys it counts as 1.
    engine::Curve VelocityCurve;

    // Every entry of a list is played, not one of them.
    std::vector<Ref<Audio::SoundProfile>> CreateSfx;
    std::vector<Ref<Audio::SoundProfile>> HitSfx;
    std::vector<Ref<Audio::SoundProfile>> BreakSfx;
    // One with "Blood" in its name is hung under the collider of the hit.
    std::vector<Ref<engine::Template>> HitParticlesPrefabs;
    std::vector<Ref<engine::Template>> BreakParticlesPrefabs;
    bool hitParticlesInHitPoint = true;
    bool hitParticlesRotate = false;

    ExtraToolDamageKind extraDamageTool = ExtraToolDamageKind::None;
};

}  // namespace Game::Core
