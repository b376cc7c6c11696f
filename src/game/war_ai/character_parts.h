#pragma once

#include <string_view>

#include "game/prelude.h"

class CharacterView;
class RagdollBalance;
class RagdollController;

namespace engine {
class RigidBody;
}
namespace Game::Core {
class PhysicalEntity2D;
}

// How the war AI finds its way about a character.

namespace LimbName {

inline constexpr std::string_view kBody = "Body";
inline constexpr std::string_view kHead = "Head";
inline constexpr std::string_view kFrontHand = "Front Hand";
inline constexpr std::string_view kBackHand = "Back Hand";
inline constexpr std::string_view kFrontLeg = "Front Leg";
inline constexpr std::string_view kBackLeg = "Back Leg";
// What the names of both hands contain.
inline constexpr std::string_view kHand = "Hand";

}  // namespace LimbName

// From the table of limbs; empty without a controller, and for a limb that is gone.
Ref<RagdollBalance> BalanceOfLimb(Ref<RagdollController> controller, std::string_view name);
Ref<engine::RigidBody> TorsoBody(Ref<RagdollController> controller);
// The first active entity of the character whose name contains the word.
Ref<Game::Core::PhysicalEntity2D> FindPart(const CharacterView& character, std::string_view word);
// The torso, or the character's root when it has none.
SceneObject& TorsoOrRoot(CharacterView& character);

// These are false for what is missing.
bool IsLiving(Ref<CharacterView> character);
bool IsAttached(Ref<RagdollBalance> limb);
bool HasWorkingHands(Ref<CharacterView> character);
