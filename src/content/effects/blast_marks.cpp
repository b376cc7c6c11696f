/*
 * Defines the templates for soot and falling plaster, and builds the overlay that shows cracks on
 * the room's backdrop. DefineBlastMarks has to run before AddCracks, which requires the plaster
 * template by its path. The overlay object carries both the view and the controller of the cracks,
 * and the controller's stages are listed from the least damage to the most.
 */
#include "content/effects/blast_marks.h"

#include "content/effects/bursts.h"
#include "content/effects/sounds.h"
#include "content/items/item_kit.h"
#include "content/room/room.h"
#include "engine/render/material.h"
#include "game/effects/cracks/background_crack_controller.h"
#include "game/effects/cracks/background_crack_view.h"
#include "game/effects/soot/soot_decal.h"
#include "game/effects/soot/soot_router.h"

namespace content {
namespace {

constexpr int kSootMarks = 60;
constexpr float kSootOpacity = 0.62f;

constexpr std::string_view kPlaster = "Effects/Falling Plaster";
constexpr Color kPlasterDust = Color::Hex(0xc7cedb, 0.35f);

// The first cracks come after a few grenades, the last after a long siege.
constexpr float kStageDamage[] = {250.0f, 600.0f, 1200.0f, 2400.0f};
constexpr float kStageSeconds = 3.0f;

void BuildSoot(SceneObject& root) {
    engine::SpriteRenderer& renderer = AddSprite(root, "effects/soot", 0);
    renderer.SortingLayer = "Decal";
    // No surface has this material's id, so the mark stays hidden until it has found its own.
    renderer.Material = engine::MakeMaterial(engine::Shaders::kStencilDrawInMask);
    auto& soot = root.Add<SootDecal>();
    // The opacity is given to the decal and not to the renderer, whose own color is left alone
    // here.
    soot._color = engine::kWhite.WithAlpha(kSootOpacity);
    soot.MaxParticlesPerType = kSootMarks;
}

}  // namespace

// In the plaster effect the falling pieces come first because they live longest, up to 2 seconds
// against 1.6 for the chips and 1.5 for the dust. The first system decides when the whole effect
// is destroyed, so a shorter one in its place would cut the others off.
void DefineBlastMarks() {
    engine::DefineTemplate(SootRouter::kDecalPath, BuildSoot);
    // clang-format off
    DefineBurst(kPlaster, {
        {.Sprite = "effects/plaster", .Count = 16, .Life = {1.2f, 2}, .Speed = {0, 1.2f}, .Size = {0.5f, 1.1f}, .Radius = 3,
         .Gravity = 1, .Spin = 300, .FadeFrom = 0.8f, .Bounces = true},
        {.Sprite = "effects/chip", .Count = 14, .Life = {1, 1.6f}, .Speed = {0, 1.5f}, .Size = {0.35f, 0.7f}, .Radius = 3,
         .Gravity = 0.8f, .Spin = 300, .Bounces = true},
        {.Sprite = "effects/dust", .Tint = kPlasterDust, .Count = 7, .Life = {0.9f, 1.5f}, .Size = {1.2f, 2}, .Radius = 3,
         .Gravity = 0.12f, .Drag = 1, .Spin = 30, .EndSize = 2, .FadeFrom = 0.1f, .Pixelated = true}});
    // clang-format on
}

void AddCracks(SceneObject& parent) {
    engine::SpriteRenderer& overlay =
        AddSpriteChild(parent, "Cracks", kRoom.Center(), "room/crack_1", DrawOrder::kCracks);
    overlay.SortingLayer = "Background";
    // Tiled over the size of the whole room, so the picture of the cracks repeats instead of being
    // stretched.
    overlay.DrawMode = engine::SpriteDrawMode::Tiled;
    overlay.Size = kRoom.Size();
    // Starts disabled, so the backdrop looks whole until something enables the overlay. The sprite
    // given above is only a first picture.
    overlay.SetEnabled(false);
    overlay.Object().Add<BackgroundCrackView>();

    auto& cracks = overlay.Object().Add<BackgroundCrackController>();
    for (const float damage : kStageDamage) {
        // The number comes from the stages added so far: the first pass finds none and loads
        // "room/crack_1", the fourth loads "room/crack_4". One more value in kStageDamage
        // therefore needs a picture with the next number.
        const auto sprite = engine::LoadSprite(fmt::format("room/crack_{}", cracks._stages.size() + 1));
        cracks._stages.push_back({damage, kStageSeconds, sprite});
    }
    cracks._crackParticlesPrefab = Resources::Require<engine::Template>(kPlaster);
    cracks._crackSound = FindSound("world/wall_crack");
}

}  // namespace content
