/*
 * Follows each bomb from the item controller's Added event to its OnExploded event, and answers
 * the latter with a camera shake.
 */
#include "game/weapons/bombs/bomb_router.h"

#include "game/entities/parameters/entity_parameters.h"
#include "game/interaction/camera/camera_controls.h"
#include "game/interaction/camera/camera_shake_config.h"
#include "game/interaction/items/item_controller.h"
#include "game/weapons/bombs/bomb.h"
#include "game/weapons/bombs/explosion_parametrs_handler.h"

void BombRouter::Init() {
    // Looked up once: if there are no camera controls now, explosions stay without a shake.
    _cameraControls = engine::Find<CameraControls>();
    ItemController::Instance()->Added.Add(this, &BombRouter::OnAdded);
}

void BombRouter::OnAdded(Ref<BaseItemView> view) {
    const auto bomb = view->Get<Bomb>();
    if (!bomb) return;
    // This also resets radius, damage and force, which the power slider below does not cover.
    bomb->ResetExplosionParameters();
    // A duplicate has taken over its model's sliders, and must not show a power that it does not have.
    if (const auto parameters = view->Get<Game::Core::EntityParameters>()) {
        parameters->SetImmediate(ExplosionParametrsHandler::kPower, bomb->BaseExplosionMultiplier());
    }
    bomb->OnExploded.Add(this, &BombRouter::OnExploded);
}

void BombRouter::OnExploded(Ref<Bomb> bomb) {
    if (!_cameraControls || !bomb->cameraShakeConfig) return;
    // Set before the shake, so that it uses this bomb's settings and not those of the last one.
    _cameraControls->UpdateConfig(*bomb->cameraShakeConfig);
    _cameraControls->Shake();
}
