/*
 * Makes the particles of being hit and broken for each family of materials from one row of a
 * table, and hands them to materials together with their sounds. DefineDebris turns each row of
 * kDebris into two pooled templates, and AddFeedback finds them again through the same PathOf. It
 * must therefore run after DefineDebris, and a family needs a row in the table, except for flesh,
 * whose particles come from AddGore.
 */
#include "content/effects/debris.h"

#include "content/effects/blood.h"
#include "content/effects/bursts.h"
#include "content/effects/sounds.h"
#include "game/entities/core/material_definition.h"

namespace content {
namespace {

// What flies off one family of materials.
struct DebrisKind {
    // Becomes part of the template's path, so it must match the name given to AddFeedback letter
    // for letter.
    std::string_view family;
    std::string_view bit;
    Color bitTint;
    // A clear one for no dust.
    Color dust;
    // Times the usual number of bits.
    int bits = 1;
    // Scales both ends of the size range: 0.5 turns the 0.5 to 0.9 of a hit into 0.25 to 0.45.
    float bitSize = 1.0f;
    // For a hit; a break has three times as many.
    int sparks = 0;
};

// clang-format off
constexpr DebrisKind kDebris[] = {
    {.family = "wood",     .bit = "effects/splinter", .bitTint = engine::kWhite,       .dust = Color::Hex(0xecc981)},
    {.family = "stone",    .bit = "effects/chip",     .bitTint = Color::Hex(0xb0a79a), .dust = Color::Hex(0xd8d2c6)},
    {.family = "brick",    .bit = "effects/chip",     .bitTint = Color::Hex(0xd0553f), .dust = Color::Hex(0xe8a184)},
    {.family = "soil",     .bit = "effects/chip",     .bitTint = Color::Hex(0x7d4a2d), .dust = Color::Hex(0x9a6a42), .bits = 2, .bitSize = 0.8f},
    {.family = "sand",     .bit = "effects/chip",     .bitTint = Color::Hex(0xecc981), .dust = Color::Hex(0xf3dca0), .bits = 3, .bitSize = 0.5f},
    {.family = "glass",    .bit = "effects/twinkle",  .bitTint = Color::Hex(0xd0f4fc), .dust = engine::kClear, .bits = 2, .bitSize = 0.7f},
    {.family = "metal",    .bit = "effects/chip",     .bitTint = Color::Hex(0x979fb3), .dust = engine::kClear, .bitSize = 0.6f, .sparks = 5},
    {.family = "obsidian", .bit = "effects/chip",     .bitTint = Color::Hex(0x6f3fa3), .dust = Color::Hex(0x57407a), .sparks = 2},
    {.family = "cloth",    .bit = "effects/chip",     .bitTint = Color::Hex(0xf9edc4), .dust = engine::kWhite},
    {.family = "tnt",      .bit = "effects/chip",     .bitTint = Color::Hex(0xec5f4f), .dust = Color::Hex(0x858080)},
    {.family = "plastic",  .bit = "effects/chip",     .bitTint = Color::Hex(0xc7cedb), .dust = engine::kClear, .bitSize = 0.5f},
};

// Thin, since the puffs start on top of one another.
Color DustOf(const DebrisKind& kind) { return kind.dust.WithAlpha(0.5f); }

// The bits come first: they outlive the rest, and the cap on particle systems counts the first alone.
std::vector<Burst> HitBursts(const DebrisKind& kind) {
    // A count of 0 is allowed, as Define drops such bursts: glass has clear dust and no sparks, so
    // its hit is just 3 * 2 = 6 bits. The dust is judged by the alpha in the table and not by the
    // tint, because DustOf raises even a clear color to 0.5.
    return {
        {.Sprite = kind.bit, .Tint = kind.bitTint, .Count = 3 * kind.bits, .Life = {0.4f, 0.7f}, .Speed = {2, 4.5f},
         .Size = {0.5f * kind.bitSize, 0.9f * kind.bitSize}, .Radius = 0.1f, .Direction = 90, .Spread = 160, .Gravity = 1.8f, .Spin = 600,
         .FadeFrom = 0.7f, .Bounces = true},
        {.Sprite = "effects/dust", .Tint = DustOf(kind), .Count = kind.dust.a > 0 ? 3 : 0, .Life = {0.35f, 0.55f}, .Speed = {1, 2.5f},
         .Size = {0.35f, 0.55f}, .Radius = 0.1f, .Direction = 90, .Spread = 200, .Drag = 5, .Spin = 60, .EndSize = 1.9f, .FadeFrom = 0.1f,
         .Pixelated = true},
        {.Sprite = "effects/spark", .Count = kind.sparks, .Life = {0.15f, 0.35f}, .Speed = {4, 9}, .Size = {0.6f, 1}, .Direction = 90,
         .Spread = 200, .Gravity = 1, .Drag = 2, .EndSize = 0.4f, .Streaks = true},
    };
}

// The same three kinds as for a hit, but more of them, and longer lived: wood throws 12 bits
// instead of 3, and metal 15 sparks instead of 5. The bits still live longest, up to 1.6 seconds
// against 0.9 for the dust and 0.55 for the sparks, and so must stay first. Here the sparks bounce
// too, and the dust rises slightly through its negative gravity.
std::vector<Burst> BreakBursts(const DebrisKind& kind) {
    return {
        {.Sprite = kind.bit, .Tint = kind.bitTint, .Count = 12 * kind.bits, .Life = {0.9f, 1.6f}, .Speed = {2.5f, 8},
         .Size = {0.7f * kind.bitSize, 1.3f * kind.bitSize}, .Radius = 0.45f, .Direction = 90, .Spread = 240, .Gravity = 1.8f, .Spin = 600,
         .FadeFrom = 0.75f, .Bounces = true},
        {.Sprite = "effects/dust", .Tint = DustOf(kind), .Count = kind.dust.a > 0 ? 8 : 0, .Life = {0.5f, 0.9f}, .Speed = {1, 3.5f},
         .Size = {0.7f, 1.1f}, .Radius = 0.4f, .Gravity = -0.06f, .Drag = 4, .Spin = 60, .EndSize = 1.8f, .FadeFrom = 0.1f, .Pixelated = true},
        {.Sprite = "effects/spark", .Count = 3 * kind.sparks, .Life = {0.25f, 0.55f}, .Speed = {5, 11}, .Radius = 0.3f, .Gravity = 1,
         .Drag = 2, .EndSize = 0.4f, .Streaks = true, .Bounces = true},
    };
}
// clang-format on

constexpr int kPoolSize = 6;

// Used both to define and to look up, so the two cannot drift apart: "wood" and "hit" give
// "Effects/wood hit".
std::string PathOf(std::string_view family, std::string_view event) {
    return fmt::format("Effects/{} {}", family, event);
}

void Define(const DebrisKind& kind, std::string_view event, std::vector<Burst> bursts) {
    // An empty burst would still cost a particle system and usually a child object. The bits are
    // never removed, since every row has at least 1 for them and so a count of 3 or more. The list
    // thus keeps its first burst, which AddBursts needs.
    std::erase_if(bursts, [](const Burst& burst) { return burst.Count == 0; });
    DefinePooledBurst(PathOf(kind.family, event), kPoolSize, std::move(bursts));
}

}  // namespace

void AddFeedback(Game::Core::MaterialDefinition& material, std::string_view family) {
    // The lists are replaced and not extended, so a second call for the same material overrides
    // the first.
    material.CreateSfx = {FindSound(fmt::format("materials/{}_create", family))};
    material.HitSfx = {FindSound(fmt::format("materials/{}_hit", family))};
    material.BreakSfx = {FindSound(fmt::format("materials/{}_break", family))};
    // Flesh has no row in kDebris, so without this return the lookups below would ask for
    // templates that DefineDebris does not define.
    if (family == "flesh") {
        AddGore(material);
        return;
    }
    material.HitParticlesPrefabs = {Resources::Require<engine::Template>(PathOf(family, "hit"))};
    material.BreakParticlesPrefabs = {Resources::Require<engine::Template>(PathOf(family, "break"))};
}

void DefineDebris() {
    // A new row is all it takes to get both templates. The sounds that AddFeedback looks up for
    // that family are a separate matter.
    for (const DebrisKind& kind : kDebris) {
        Define(kind, "hit", HitBursts(kind));
        Define(kind, "break", BreakBursts(kind));
    }
}

}  // namespace content
