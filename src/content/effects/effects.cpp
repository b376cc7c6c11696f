/*
 * Brings the effects together in two steps: DefineEffects registers the sounds, templates and
 * other resources, and AddEffects puts the controllers that run them into a scene, under one
 * object. The definitions must come first, since AddCracks requires the plaster template as soon
 * as it is called.
 */
#include "content/effects/effects.h"

#include "content/effects/blast_marks.h"
#include "content/effects/blood.h"
#include "content/effects/bursts.h"
#include "content/effects/debris.h"
#include "content/effects/pieces.h"
#include "content/effects/screen_effects.h"
#include "content/effects/sounds.h"
#include "game/effects/blood/blood_controller.h"
#include "game/effects/haptics/haptics_example.h"
#include "game/effects/haptics/vibration_manager.h"
#include "game/effects/haptics/vibration_router.h"
#include "game/effects/masks/sprite_mask_controller.h"
#include "game/effects/optimization/optimization_controller.h"
#include "game/effects/pool/particle_controller.h"
#include "game/effects/pool/special_particle_spawn_controller.h"
#include "game/effects/soot/soot_router.h"
#include "game/effects/sound/sound_manager.h"

namespace content {
namespace {

constexpr Color kIce = Color::Hex(0xb0e8f5);
constexpr Color kYellow = Color::Hex(0xffd94a);

// The first burst of each lives longest: the effect is destroyed when that is over.
void DefineParameterParticles() {
    // clang-format off
    DefineBurst(SpecialParticleSpawnController::kFreezePath, {
        {.Sprite = "effects/freeze", .Count = 6, .Life = {0.55f, 0.75f}, .Speed = {3, 4.5f}, .Size = {0.6f, 0.9f}, .Gravity = 0.1f, .Drag = 4, .Spin = 120},
        {.Sprite = "effects/twinkle", .Tint = kIce, .Count = 8, .Life = {0.3f, 0.6f}, .Speed = {1, 5}, .Drag = 4, .EndSize = 0.3f},
        {.Sprite = "effects/glow", .Tint = kIce.WithAlpha(0.5f), .Life = 0.25f, .EndSize = 1.5f, .FadeFrom = 0, .Glows = true}});
    // The icons live 0.4 to 0.5 seconds, the sparks at most 0.3 and the glow 0.2, so nothing is
    // cut off when the first burst ends. With a FadeFrom of 0 the glow dims from the start, and
    // reads as a short flash.
    DefineBurst(SpecialParticleSpawnController::kActivatePath, {
        {.Sprite = "effects/activate", .Count = 3, .Life = {0.4f, 0.5f}, .Speed = {3, 4.5f}, .Size = {0.7f, 1}, .Direction = 90, .Spread = 150, .Drag = 5},
        {.Sprite = "effects/spark", .Count = 6, .Life = {0.15f, 0.3f}, .Speed = {4, 7}, .Drag = 5, .Streaks = true},
        {.Sprite = "effects/glow", .Tint = kYellow.WithAlpha(0.4f), .Life = 0.2f, .Size = 0.7f, .EndSize = 1.5f, .FadeFrom = 0, .Glows = true}});
    // clang-format on
}

// Gives each controller a child object of its own, named after its class, so that it can be told
// apart in the scene. T appears only in the return type, so the caller has to name it.
template <typename T>
T& AddController(SceneObject& parent) {
    return parent.AddChild(engine::ClassName(typeid(T))).Add<T>();
}

void AddHaptics(SceneObject& parent) {
    AddController<Game::Platform::VibrationManager>(parent);
    auto& controller = AddController<VibrationController>(parent);
    auto& haptics = controller.Object().Add<HapticsExample>();
    // All four patterns are created before the controller is given the component, so it never
    // holds one that is only partly filled.
    haptics.CreateExplosionPattern();
    haptics.CreateSmallExplosionPattern();
    haptics.CreateLargeExplosionPattern();
    haptics.CreateBombExplosionPattern();
    controller.HapticsExample = haptics;
}

}  // namespace

// The sounds come first because later definitions look them up by name, as MakeBleed does with the
// splash. AddFeedback has to wait until this is done, since it requires the templates of the
// debris and the blood.
void DefineEffects() {
    DefineSounds();
    DefineBlood();
    DefineDebris();
    DefinePieces();
    DefineBlastMarks();
    DefineParameterParticles();
}

void AddEffects() {
    SceneObject& effects = engine::CreateObject("Effects");
    AddController<Game::Audio::SoundManager>(effects);
    AddController<ParticleController>(effects);
    AddController<SpecialParticleSpawnController>(effects);
    AddController<SpriteMaskController>(effects);
    AddController<BloodController>(effects);
    AddController<SootController>(effects);
    AddController<OptimizationController>(effects);
    AddHaptics(effects);
    // The two windows sit on the parent itself, while each controller above has its own child.
    effects.Add<SootWindow>();
    effects.Add<VibrationWindow>();

    // The cracks and the screen effects are built by their own functions, and hang under the same
    // object as the controllers.
    AddCracks(effects);
    AddScreenEffects(effects);
}

}  // namespace content
