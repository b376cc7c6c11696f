#include "playtest/scene_state.h"

#include <nlohmann/json.hpp>

#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "engine/ui/world_label.h"
#include "game/characters/character_view.h"
#include "game/entities/core/health.h"
#include "game/war_ai/ai_controller.h"

namespace playtest {
namespace {

Json ComponentNames(const SceneObject& object) {
    Json names = Json::array();
    for (const Component* component : object.GetAll<Component>())
        names.push_back(engine::ClassName(typeid(*component)));
    return names;
}

Json Describe(const SceneObject& object) {
    Json entry = {
        {"id", object.Id()},
        {"parent", object.Parent() ? object.Parent()->Id() : 0},
        {"name", object.Name},
        {"active", object.IsActive()},
        {"components", ComponentNames(object)},
        {"x", object.Position().x},
        {"y", object.Position().y},
        {"angle", engine::WrapAngle180(object.Angle())},
        {"scaleX", object.LocalScale().x},
        {"scaleY", object.LocalScale().y},
    };
    if (const auto body = object.Get<engine::RigidBody>()) {
        entry["vx"] = body->Velocity().x;
        entry["vy"] = body->Velocity().y;
        entry["mass"] = body->Mass();
        entry["frozen"] = body->IsFrozen();
    }
    if (const auto health = object.Get<Game::Core::Health>()) {
        entry["hp"] = health->CurrentHP;
        entry["maxHp"] = health->maxHP;
    }
    if (const auto character = object.Get<CharacterView>()) entry["alive"] = character->IsAlive();
    if (const auto label = object.Get<engine::ui::Label>()) entry["text"] = label->Text();
    if (const auto label = object.Get<engine::ui::WorldLabel>()) entry["text"] = label->Text;
    return entry;
}

Json DescribeCamera() {
    const Ref<engine::Camera> camera = engine::Camera::Main();
    if (!camera) return nullptr;
    return {{"x", camera->Position().x}, {"y", camera->Position().y}, {"size", camera->OrthographicSize}};
}

}  // namespace

Json SceneState() {
    const auto ai = engine::Find<AiController>();
    Json objects = Json::array();
    for (const Ref<SceneObject>& object : engine::Scene::Current().Objects()) objects.push_back(Describe(*object));
    return {
        {"frame", Time::Frame()},
        {"time", Time::Now()},
        {"timeScale", Time::Scale()},
        {"war", ai && ai->IsStartWar()},
        {"uncaught", engine::UncaughtErrorCount()},
        {"camera", DescribeCamera()},
        {"objects", std::move(objects)},
    };
}

}  // namespace playtest
