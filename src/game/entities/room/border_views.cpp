/*
 * Prepares a border by remembering its sprite renderer and making its body kinematic.
 */
#include "game/entities/room/border_views.h"

#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"

void BaseBorderView::Init() {
    _spriteRenderer = Get<engine::SpriteRenderer>();
    Object().GetOrAdd<engine::RigidBody>().SetType(engine::BodyType::Kinematic);
}
