#pragma once

#include <string_view>

namespace Game::Core {
class MaterialDefinition;
}

namespace content {

// Gives a material the sounds and particles of being spawned, hit and broken. The families are those of
// assets/sounds/materials: "wood", "metal", "flesh" and so on.
void AddFeedback(Game::Core::MaterialDefinition& material, std::string_view family);

void DefineDebris();

}  // namespace content
