#include "content/characters/characters.h"

#include "content/characters/anatomy.h"
#include "content/characters/limbs.h"
#include "content/items/library.h"
#include "content/war/war.h"
#include "engine/audio/audio_source.h"
#include "engine/core/text.h"
#include "engine/physics/collider.h"
#include "game/characters/character_view.h"
#include "game/characters/fear/scary_controller.h"
#include "game/characters/ragdoll/humonoid_controller.h"

namespace content {
namespace {

// They share one build. The name in lower case is the folder of their sprites and the name of their cry.
constexpr std::string_view kCharacters[] = {"Worker", "Ranger", "Medic", "Knight", "Ghoul", "Astronaut"};

constexpr Vec2 kFigureSize{0.5f, 2.0f};
// Far enough to find the floor while it gets up. Without the bias, the floor under its soles would not count.
constexpr float kProbeDistance = 0.7f;
constexpr float kProbeBias = 0.1f;
constexpr float kCryCarries = 8.0f;

void AddController(SceneObject& root, std::string_view look) {
    auto& controller = root.Add<HumonoidController>();
    controller._groundProbe.groundLayers = engine::physics::kDefaultQueryMask;
    controller._groundProbe.groundProbeDistance = kProbeDistance;
    controller._groundProbe.bodyBelowBias = kProbeBias;
    AddLimbs(controller, look);
}

void AddFear(SceneObject& root, std::string_view look) {
    SceneObject& head = *root.FindChild("Head");
    const auto cries = engine::LoadAudioClips(fmt::format("fear/{}", look));
    auto& voice = head.Add<engine::AudioSource>();
    voice.Clip = cries[Random::Range(0, static_cast<int>(cries.size()))];
    voice.SpatialBlend = 1.0f;
    voice.MinDistance = kCryCarries;
    voice.DopplerLevel = 0.0f;

    auto& fear = root.Add<ScaryController>();
    fear.fearAudio = voice;
    fear.sweatParticles = AddSweat(head);
}

// The root lies in the middle of the figure, and has no body: it stays behind when the limbs move.
void BuildCharacter(SceneObject& root, std::string_view look) {
    root.SetLayer(engine::Layers::Named(kCharacterLayer));
    root.Add<CharacterView>();
    // Only tells tap-to-spawn how tall it is.
    root.Add<engine::BoxCollider>(kFigureSize).SetEnabled(false);
    AddController(root, look);
    AddFear(root, look);
    MakeFighter(root);
}

}  // namespace

void DefineCharacters() {
    int order = 0;
    for (const std::string_view name : kCharacters) {
        const std::string look = engine::ToLower(name);
        const std::string icon = fmt::format("characters/{}/icon", look);
        DefineItem({.Type = ItemType::Character, .Name = name, .Order = ++order, .Icon = icon},
                   [look](SceneObject& root) { BuildCharacter(root, look); });
    }
}

}  // namespace content
