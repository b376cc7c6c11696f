#pragma once

#include <string_view>
#include <vector>

#include "engine/physics/physics.h"
#include "game/characters/character_view.h"
#include "game/characters/flesh/flesh.h"
#include "game/characters/ragdoll/humonoid_controller.h"
#include "game/characters/ragdoll/ragdoll_balance.h"

inline constexpr const char* kLimbNames[] = {"Body", "Head", "Front Hand", "Back Hand", "Front Leg", "Back Leg"};

// What a test wants to know about a character, given its root.
struct Figure {
    Ref<SceneObject> Root;

    // Registers a new character whose middle is at the point, without going through the inventory.
    static Figure Place(Vec2 point, std::string_view name = "Worker");

    Ref<CharacterView> View() const { return Root->Get<CharacterView>(); }
    Ref<HumonoidController> Controller() const { return Root->Get<HumonoidController>(); }
    // Empty once the limb is destroyed.
    Ref<Flesh> Limb(std::string_view name) const;
    Ref<RagdollBalance> Balance(std::string_view name) const { return Limb(name)->Get<RagdollBalance>(); }
    Vec2 Position() const { return Limb("Body")->Position(); }

    // The limbs that are still there and attached.
    int AttachedLimbs() const;
    bool IsWhole() const { return AttachedLimbs() == std::ssize(kLimbNames); }
    // The hit points that the limbs which are still there have lost.
    float Wounds() const;
    // On its feet, though it may still sway.
    bool IsUpright() const;
    // Upright and at rest.
    bool IsStanding() const;
    // The box around the limbs' colliders.
    engine::Rect Bounds() const;
    void Toss(Vec2 velocity, float spin) const;
};
