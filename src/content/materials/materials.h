#pragma once

#include <string_view>

#include "content/effects/sounds.h"
#include "game/entities/core/material_definition.h"

namespace content {

namespace Materials {

inline constexpr std::string_view kPlanks = "Planks";
inline constexpr std::string_view kTimber = "Timber";
inline constexpr std::string_view kStone = "Stone";
inline constexpr std::string_view kBrick = "Brick";
inline constexpr std::string_view kSoil = "Soil";
inline constexpr std::string_view kSand = "Sand";
inline constexpr std::string_view kGlass = "Glass";
inline constexpr std::string_view kSteel = "Steel";
inline constexpr std::string_view kObsidian = "Obsidian";
inline constexpr std::string_view kTnt = "TNT";
inline constexpr std::string_view kCart = "Cart";
inline constexpr std::string_view kMattress = "Mattress";

inline constexpr std::string_view kFlesh = "Flesh";
// Flesh that grips the floor.
inline constexpr std::string_view kLegFlesh = "Leg Flesh";

// Things to hold. A volume of 0.25 weighs 1, and no contact harms them.
inline constexpr std::string_view kBladeMetal = "Blade Metal";
inline constexpr std::string_view kGunMetal = "Gun Metal";
inline constexpr std::string_view kHardwood = "Hardwood";
inline constexpr std::string_view kPlastic = "Plastic";

inline constexpr std::string_view kHull = "Hull";
// A hull that the air slows down.
inline constexpr std::string_view kAirframe = "Airframe";
inline constexpr std::string_view kScrap = "Scrap";
inline constexpr std::string_view kRubber = "Rubber";

}  // namespace Materials

// Throws for a name that is not among the Materials.
Ref<Game::Core::MaterialDefinition> LoadMaterial(std::string_view name);

// The name of the material of a solid's broken pieces.
std::string RubbleOf(std::string_view name);

void DefineMaterials();

}  // namespace content
