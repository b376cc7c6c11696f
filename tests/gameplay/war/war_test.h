#pragma once

#include <string_view>

#include "engine/render/sprite_renderer.h"
#include "game/interaction/items/weapon_view.h"
#include "game/war_ai/ai_controller.h"
#include "game/war_ai/hands/active_weapon_point.h"
#include "game/war_ai/hands/pick_up_ai_controller.h"
#include "game/war_ai/hands/weapon_zone_trigger_2d.h"
#include "support/game/entity_checks.h"
#include "support/game/figure.h"
#include "support/game/game_test.h"

inline constexpr float kFloor = -4.0f;
inline constexpr const char* kMeleeWeapons[] = {"Knife", "Sword", "Spear", "Bat", "Hatchet", "Pickaxe", "Shovel"};
inline constexpr const char* kGuns[] = {"Pistol", "Revolver", "Carbine", "Machine Gun", "Shotgun", "Sniper Rifle"};

// Fighters, and what they fight with, put in the room by touches.
class WarTest : public GameTest {
protected:
    static constexpr int kFinger = 0;

    Figure Fighter(std::string_view name, float x) {
        Figure figure{Play().Spawn(name, {x, kFloor + 1.1f})};
        Play().Wait(0.3f);
        return figure;
    }

    // Lays the weapon on the floor beside the fighter, points it away from him, carries it to his side at the height
    // of his fists, and lets go. Empty when he did not take it.
    Ref<Game::Core::PhysicalEntity2D> Arm(const Figure& fighter, std::string_view item, float side) {
        const Vec2 body = fighter.Position();
        SceneObject& weapon = Play().Spawn(item, {body.x + 3.0f * side, kFloor + 0.4f});
        Play().Wait(0.5f);
        if (side < 0.0f) {
            Play().Param(weapon, "flip H");
            Play().Wait(0.3f);
        }
        // Where it balances, so that it hangs level from the finger.
        const Vec2 grab = Mirrored(weapon, weapon.FindChild("Center Of Mass"));

        Play().PickTool(ToolModeType::Move);
        Play().Down(kFinger, grab);
        // Beside his fists, wherever he has swayed to meanwhile.
        const auto fist = [&] { return fighter.Position() + Vec2(0.6f * side, -0.2f); };
        Play().Move(kFinger, {grab.x, fist().y + 0.5f}, 1.0f);
        Play().Move(kFinger, fist(), 1.0f);
        Play().Move(kFinger, fist(), 0.3f);
        Play().Wait(1.0f);
        // A weapon held near him frightens him, and he flinches and sways: let go only once the weapon lies in his
        // weapon zone, out beyond his hands.
        Play().WaitUntil([&] { return IsBesideHands(fighter, weapon, side); }, 3.0f);
        Play().Up(kFinger);
        Play().Wait(0.5f);
        const auto held = weapon.Get<Game::Core::PhysicalEntity2D>();
        return Holder(held) == fighter.View() ? held : nullptr;
    }

    // Whether a finger lifted now would let the weapon go where he takes it on that side.
    static bool IsBesideHands(const Figure& fighter, const SceneObject& weapon, float side) {
        for (const char* hand : {"Front Hand", "Back Hand"}) {
            const Ref<Flesh> limb = fighter.Limb(hand);
            if (limb && (weapon.Position().x - limb->Position().x) * side <= 0.0f) return false;
        }
        Ref<Game::Core::PhysicalEntity2D> inside;
        for (const Ref<WeaponZoneTrigger2D>& zone : fighter.View()->GetWeaponZoneTrigger2D()) {
            if (zone->IsTrigger(inside) && &inside->Object() == &weapon) return true;
        }
        return false;
    }

    // Where the hand holds it: the grip point, mirrored with the weapon's picture.
    static Vec2 Handle(const SceneObject& weapon) { return Mirrored(weapon, weapon.Get<WeaponView>()->ConnectPoint); }

    // The marks on a weapon stay where they are when its picture is mirrored.
    static Vec2 Mirrored(const SceneObject& weapon, Ref<SceneObject> mark) {
        if (!mark) return weapon.Position();
        const Ref<engine::SpriteRenderer> sprite = weapon.Get<engine::SpriteRenderer>();
        const Vec2 mirror{sprite->FlipX ? -1.0f : 1.0f, sprite->FlipY ? -1.0f : 1.0f};
        return weapon.TransformPoint(mark->LocalPosition() * mirror);
    }

    // Where its far end points: its picture's right, or its left when mirrored.
    static Vec2 Pointing(const SceneObject& weapon) {
        const bool isMirrored = weapon.Get<engine::SpriteRenderer>()->FlipX;
        return weapon.Right() * (isMirrored ? -1.0f : 1.0f);
    }

    static Ref<CharacterView> Holder(Ref<Game::Core::PhysicalEntity2D> weapon) {
        return PickUpAiController::Instance()->GetCharacterByWeapon(weapon);
    }

    static bool IsWar() { return AiController::Instance()->IsStartWar(); }
    void ToggleWar() { Play().Key("Space"); }
};
