#include "content/war/war.h"

#include "content/ui/screen.h"
#include "engine/physics/collider.h"
#include "game/war_ai/ai_controller.h"
#include "game/war_ai/character_parts.h"
#include "game/war_ai/hands/ignore_weapon_collision_controller.h"
#include "game/war_ai/hands/pick_up_ai_controller.h"
#include "game/war_ai/hands/weapon_zone_trigger_2d.h"
#include "game/war_ai/movement/leg_checker.h"
#include "game/war_ai/war/flip_hooks.h"
#include "game/war_ai/war/war_button.h"

namespace content {
namespace {

// At the height of the fists, and well out to either side. It leaves the chest free: a blade that is let go there stays
// where it was stuck.
constexpr Vec2 kZoneSize{1.6f, 0.5f};
constexpr Vec2 kZoneCenter{0.0f, -0.2f};

void AddWarButton(SceneObject& canvas) {
    SceneObject& window = kit::AddBox(canvas, "War Window", screen::kWarButton);
    KeepBelowBanner(window);
    ui::Button& button = kit::AddIconButton(window, "War Button", "actions/war");
    SoundOnClick(button);
    window.Add<WarButton>()._button = button;
    window.Add<AiWindow>();
}

}  // namespace

void AddWar() {
    SceneObject& root = engine::CreateObject("War");
    root.AddChild("AiController").Add<AiController>();
    root.AddChild("FlipController").Add<FlipController>();
    root.AddChild("PickUpAiController").Add<PickUpAiController>();
    root.AddChild("IgnoreWeaponCollisionController").Add<IgnoreWeaponCollisionController>();
    AddWarButton(MainInterface());
}

void MakeFighter(SceneObject& character) {
    // One zone serves both hands: of two, only the one that was entered last would count.
    SceneObject& zone = character.FindChild(LimbName::kBody)->AddChild("Weapon Zone", kZoneCenter);
    zone.SetLayer(engine::Layers::kIgnoreRaycast);
    zone.Add<engine::BoxCollider>(kZoneSize).SetTrigger(true);
    zone.Add<WeaponZoneTrigger2D>();
    zone.Add<TriggerPointFlesh>();

    for (const std::string_view leg : {LimbName::kFrontLeg, LimbName::kBackLeg})
        character.FindChild(leg)->Add<LegChecker>();
}

}  // namespace content
