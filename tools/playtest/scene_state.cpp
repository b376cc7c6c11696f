/*
 * Builds one JSON snapshot of the running scene by reading engine state. SceneState first gathers
 * the interface placements into a map keyed by object address, then walks the current scene's
 * objects and has Describe look each one up there. The map lives for one call only, and its keys
 * are plain addresses, so the objects must stay alive until the walk ends.
 */
#include "playtest/scene_state.h"

#include <cmath>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/world_label.h"
#include "game/characters/character_view.h"
#include "game/entities/core/health.h"
#include "game/war_ai/ai_controller.h"

namespace playtest {
namespace {

using Placements = std::unordered_map<const SceneObject*, engine::ui::Placement>;

// Short in the answer, and the same on every machine.
double Rounded(float value, double steps) { return std::round(value * steps) / steps + 0.0; }
// Hundredths: 12.3456 becomes 12.35. A value such as -0.001 rounds to negative zero, which the
// added 0.0 turns into plain 0.
double Pixels(float value) { return Rounded(value, 100.0); }
double Alpha(float value) { return Rounded(value, 1000.0); }

Placements PlacedInterface() {
    Placements placed;
    // If an object is visited twice, emplace keeps the first placement.
    engine::State<engine::ui::CanvasSystem>().VisitPlaced(
        [&placed](const engine::ui::Placement& placement) { placed.emplace(&placement.Object, placement); });
    return placed;
}

// From the top left, as a picture's pixels are counted.
Json RectOf(const engine::Rect& pixels) {
    const float height = engine::Screen::Size().y;
    // Left, top, right, bottom. Flipping y swaps the edges, so Max.y gives the top: on a screen
    // 1080 high, y from 100 to 300 becomes 780 to 980.
    return {Pixels(pixels.Min.x), Pixels(height - pixels.Max.y), Pixels(pixels.Max.x), Pixels(height - pixels.Min.y)};
}

// What the renderer draws the object's sprite or picture with.
std::optional<float> DrawnAlpha(const SceneObject& object, const engine::ui::Placement* placement) {
    // A placed object whose graphic is disabled, or is not a picture, falls through to the sprite
    // check.
    if (placement) {
        const auto graphic = object.Get<engine::ui::Graphic>();
        const bool isPicture =
            graphic && graphic->IsEnabled() && (object.Get<engine::ui::Image>() || object.Get<engine::ui::RawImage>());
        if (isPicture) return engine::ui::Faded(graphic->Color, placement->Fade).a;
    }
    const auto sprite = object.Get<engine::SpriteRenderer>();
    if (sprite && sprite->IsEnabled() && sprite->Sprite && object.IsActive()) return sprite->Color.a;
    return std::nullopt;
}

Json ComponentNames(const SceneObject& object) {
    // Made an array at the start, so that an object with no components gives [] and not null.
    Json names = Json::array();
    for (const Component* component : object.GetAll<Component>())
        names.push_back(engine::ClassName(typeid(*component)));
    return names;
}

Json Describe(const SceneObject& object, const Placements& placed) {
    // A parent of 0 means the object has none. Position, angle and scale go out unrounded, unlike
    // rect and alpha.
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
    // From here on a key is present only if the object has what it describes, so a reader must
    // test for it.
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
    if (const auto sound = object.Get<engine::AudioSource>()) entry["playing"] = sound->IsPlaying();
    if (const auto label = object.Get<engine::ui::Label>()) entry["text"] = label->Text();
    // Writes the same key as the label above, so this text wins if an object has both.
    if (const auto label = object.Get<engine::ui::WorldLabel>()) entry["text"] = label->Text;
    const auto placement = placed.find(&object);
    const engine::ui::Placement* const place = placement == placed.end() ? nullptr : &placement->second;
    if (place) entry["rect"] = RectOf(place->Pixels);
    // No alpha key means nothing is drawn by a picture or sprite, which differs from an alpha of
    // 0.
    if (const std::optional<float> alpha = DrawnAlpha(object, place)) entry["alpha"] = Alpha(*alpha);
    return entry;
}

Json DescribeCamera() {
    const Ref<engine::Camera> camera = engine::Camera::Main();
    // Becomes a JSON null, so the camera key is still there without a main camera.
    if (!camera) return nullptr;
    return {{"x", camera->Position().x}, {"y", camera->Position().y}, {"size", camera->OrthographicSize}};
}

}  // namespace

Json SceneState() {
    // May be null, in which case war is reported as false.
    const auto ai = engine::Find<AiController>();
    const Placements placed = PlacedInterface();
    Json objects = Json::array();
    for (const Ref<SceneObject>& object : engine::Scene::Current().Objects()) {
        objects.push_back(Describe(*object, placed));
    }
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
