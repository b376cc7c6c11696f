/*
 * Gathers the room and its borders from the scene once, in Init, and serves them from stored
 * lists.
 */
#include "game/entities/room/background_controller.h"

#include "engine/render/sprite_renderer.h"

void BackgroundController::Init() {
    Room = engine::Find<RoomView>();
    _borders = engine::FindAll<BaseBorderView>();
    // Until a border has had its own Init, GetSpriteRenderers would return an empty entry for it.
    for (const auto& border : _borders) border->Init();
    Walls = engine::FindAll<WallView>();
    Floors = engine::FindAll<FloorView>();
}

std::vector<Ref<engine::SpriteRenderer>> BackgroundController::GetSpriteRenderers() const {
    std::vector<Ref<engine::SpriteRenderer>> renderers;
    renderers.reserve(_borders.size());
    for (const auto& border : _borders) renderers.push_back(border->SpriteRenderer());
    return renderers;
}
