/*
 * Burns a bomb's fuse and then spawns its explosion, handing the working radius, damage and force
 * to the blasts in it. OnCreate copies those values from the template, and they can be changed
 * until the explosion is spawned. The fuse and ExplodeImmediate both end in Explode, where
 * _hasExploded lets one call through, while _activated keeps a second fuse from starting.
 */
#include "game/weapons/bombs/bomb.h"

#include "engine/animation/animator.h"
#include "engine/core/scope_exit.h"
#include "engine/core/text.h"
#include "engine/render/sprite_renderer.h"
#include "game/effects/soot/soot_view.h"
#include "game/entities/blocks/block.h"
#include "game/entities/parameters/entity_parameters.h"
#include "game/entities/room/background_window.h"
#include "game/interaction/items/destroy_controller.h"
#include "game/shell/config/global_config_controller.h"
#include "game/weapons/bombs/boom.h"

using namespace Game::Core;

void Bomb::OnCreate() {
    if (const auto parameters = Get<EntityParameters>()) {
        EnsureActivateParameterExists(*parameters);
        parameters->applyActivate.Add(this, &Bomb::Activate);
    }
    InitExplosion();
}

void Bomb::EnsureActivateParameterExists(EntityParameters& parameters) {
    if (parameters.Has(ParamKey::kActivate)) return;
    parameters.parameters.push_back(EntityParam::Standard(ParamKey::kActivate));
    parameters.SortParameters();
}

void Bomb::ResetExplosionParameters() {
    _explosionRadius = explosionRadius;
    _explosionDamage = explosionDamage;
    _explosionForce = explosionForce;
    _explosionMultiplier = explosionMultiplier;
}

void Bomb::Activate() {
    if (!std::exchange(_activated, true)) StartRoutine(ActivateRoutine());
}

// Switched off while its fuse burns, it can be lit again, and shows no burning fuse meanwhile.
Routine Bomb::ActivateRoutine() {
    // Made before the wait, so it also runs when the routine is cut short. After an explosion
    // _activated stays true; after an interruption it turns false, and the next Activate burns the
    // full delay again.
    const engine::ScopeExit unlit(*this, [this] {
        _activated = _hasExploded;
        if (!_hasExploded && animator) animator->SetTrigger(kPutOutTrigger);
    });
    LoosenBlock();
    if (animator) animator->SetTrigger(kFuseTrigger);
    if (delayBeforeExplode > 0.0f) co_await engine::Seconds(delayBeforeExplode);
    Explode();
}

void Bomb::LoosenBlock() {
    const auto block = Get<Block>();
    if (!block) return;
    block->moveByGrid = false;
    block->SetConstrains(engine::Constraints::None);
    for (const auto& renderer : GetAllInChildren<engine::SpriteRenderer>()) {
        if (engine::Contains(renderer->Name(), BackgroundWindow::kMaskName)) renderer->Object().SetActive(false);
    }
}

// A fuse that is already burning is not stopped here: if it still runs out, Explode returns at its
// first line.
void Bomb::ExplodeImmediate() {
    Log::Error("ExplodeImmediate {}", Name());
    if (_hasExploded) return;
    if (const auto block = Get<Block>()) block->moveByGrid = false;
    Explode();
}

void Bomb::Explode() {
    // Raised before anything is spawned, so a call that comes back here during the spawn or the
    // removal does nothing.
    if (std::exchange(_hasExploded, true)) return;
    SpawnExplosion();
    if (!destroySelfAfterSpawn) return;
    if (const auto destroyed = Get<IDestroyed>()) {
        DestroyController::Instance()->Remove(destroyed);
    } else {
        engine::Destroy(Object());
    }
}

void Bomb::SpawnExplosion() {
    // Without a template the bomb is still spent, and Explode goes on to remove it.
    if (!explosionPrefab) return;
    const SceneObject& explosion = explosionPrefab->Instantiate(
        {.Position = spawnPoint ? spawnPoint->Position() : Position(), .Angle = spawnPoint ? spawnPoint->Angle() : 0});

    // The multiplier scales all three values: at 2, the default 3, 50 and 15 become 6, 100 and 30.
    const float radius = _explosionRadius * _explosionMultiplier;
    const auto blasts = explosion.GetAllInChildren<Boom>(Inactive::Include);
    for (const auto& blast : blasts) {
        blast->Configure(radius, _explosionDamage * _explosionMultiplier, _explosionForce * _explosionMultiplier);
    }
    if (!blasts.empty()) OnExploded.Raise(this);
    if (const auto soot = explosion.GetInChildren<SootView>()) {
        soot->UpdateBomb(Position(), radius * LiveConfig().ExplosionRadiusCoefficient);
    }
}
