#pragma once

#include <string_view>

namespace content {

// The layer of limbs and organs. On "Default" they would stop every drag, and no blade could be pushed in.
inline constexpr std::string_view kCharacterLayer = "Character";

// The six characters: their templates and inventory entries.
void DefineCharacters();

}  // namespace content
