#pragma once

#include "engine/physics/physics.h"
#include "game/entities/core/physical_entity_2d.h"
#include "game/entities/parameters/entity_parameters.h"
#include "support/game/entity_checks.h"
#include "support/game/game_test.h"

// The real scene, with things put into it by code.
class EntityTest : public GameTest {
protected:
    using Entity = Game::Core::PhysicalEntity2D;
    using Parameters = Game::Core::EntityParameters;

    void SetUp() override { Play(); }

    // An item of the library that the registry has not been told of.
    static SceneObject& Make(const std::string& item, Vec2 position) {
        return Resources::Require<engine::Template>("Items/" + item)->Instantiate({.Position = position});
    }

    // A weightless unit box of the default `material`, with 50 hit points and the usual parameters.
    Entity& MakeBox(Vec2 position = {}) {
        SceneObject& object = engine::CreateObject("Box");
        object.SetActive(false);
        object.SetPosition(position);
        object.Add<engine::RigidBody>().SetGravityScale(0.0f);
        object.Add<engine::BoxCollider>();
        auto& entity = object.Add<Entity>();
        entity.Material = material;
        object.Add<Game::Core::Health>();
        object.Add<Parameters>().OnReset();
        object.SetActive(true);
        return entity;
    }

    static engine::Contact Touch(const Component& receiver, const Component& other, float speed, Vec2 point = {}) {
        return {.OwnCollider = receiver.Get<engine::Collider>(),
                .OtherCollider = other.Get<engine::Collider>(),
                .OtherBody = other.Get<engine::RigidBody>(),
                .RelativeVelocity = {speed, 0.0f},
                .PointCount = 1,
                .Points = {{{point, engine::kRight}}}};
    }

    Game::Core::MaterialDefinition material;
};
