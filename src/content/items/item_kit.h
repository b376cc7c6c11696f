#pragma once

#include <optional>
#include <string_view>

#include "content/items/draw_order.h"
#include "content/materials/materials.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/entities/core/physical_entity_2d.h"
#include "game/entities/parameters/entity_parameters.h"

// The pieces that item templates are built from. A whole item, in the order that its components expect:
//
//     AddSprite(root, "guns/pistol", DrawOrder::kGuns);
//     root.Add<engine::RigidBody>();
//     AddMirrorableBox(root, {0.875f, 0.312f}, {0.0f, 0.094f});
//     AddEntity<GunEntity2D>(root, {.Material = Materials::kGunMetal, .Volume = 0.25f});
//     AddParameters<GunParameters>(root);
//     root.Add<FirearmView>();
namespace content {

engine::SpriteRenderer& AddSprite(SceneObject& object, std::string_view sprite, int order);
// On a new child.
engine::SpriteRenderer& AddSpriteChild(SceneObject& parent, std::string name, Vec2 localPosition,
                                       std::string_view sprite, int order);

// A box made as a polygon, which Entity2DRotator mirrors without turning the object that carries it.
engine::PolygonCollider& AddMirrorableBox(SceneObject& object, Vec2 size, Vec2 center = {});

// What an entity is made of, and how much of it.
struct Substance {
    std::string_view Material;
    // A hand takes only what has more than 0.1 and at most 0.5.
    float Volume = 1.0f;
    // When given, the volume is worked out from it.
    std::optional<float> Mass{};
    // When given, it replaces what the material and the volume would give.
    std::optional<float> HitPoints{};
};

void SetSubstance(Game::Core::PhysicalEntity2D& entity, const Substance& substance);

// The entity, and after it its Health, which so starts full.
template <typename Entity = Game::Core::PhysicalEntity2D>
Entity& AddEntity(SceneObject& object, const Substance& substance) {
    auto& entity = object.Add<Entity>();
    SetSubstance(entity, substance);
    entity.Health = object.Add<Game::Core::Health>();
    return entity;
}

// With the usual rows: freeze, scale, gravity, both flips, non-explosive (unless the object already has a Bomb),
// delete.
template <typename Parameters = Game::Core::EntityParameters>
Parameters& AddParameters(SceneObject& object) {
    auto& parameters = object.Add<Parameters>();
    parameters.OnReset();
    return parameters;
}

// Puts "activate" at the top of the rows.
void AddActivateButton(Game::Core::EntityParameters& parameters);

// The icons of the rows, under "IconsEntityParameters/".
void DefineParameterIcons();

}  // namespace content
