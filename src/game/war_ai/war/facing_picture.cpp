/*
 * Decides late in each frame which way a character should look and flips its body when the answer
 * changes. A held weapon decides ahead of the enemy, which counts only during a fight and while it
 * lives.
 */
#include "game/war_ai/war/facing_picture.h"

#include "game/characters/character_view.h"
#include "game/characters/ragdoll_parameters.h"
#include "game/entities/core/physical_entity_2d.h"
#include "game/war_ai/character_parts.h"
#include "game/war_ai/hands/pick_up_ai_controller.h"
#include "game/war_ai/states/fighting_state.h"

void FacingPicture::OnCreate() { _character = Get<CharacterView>(); }

void FacingPicture::OnLateFrame() {
    const std::optional<bool> looksLeft = ShouldLookLeft();
    // An empty answer is stored as well, so left, empty, left applies the flip twice, while left,
    // left applies it once.
    if (std::exchange(_looksLeft, looksLeft) == looksLeft || !looksLeft) return;
    _character->Body()->Get<Game::Core::RagdollParameters>()->SetFlippedHorizontally(*looksLeft);
}

std::optional<bool> FacingPicture::ShouldLookLeft() const {
    const Ref<PickUpAiController> registries = PickUpAiController::TryInstance();
    if (!registries || !IsLiving(_character)) return {};
    if (registries->GetWeaponByCharacter(_character)) return !_character->IsRight();

    const Ref<FightingState> fight = registries->StateOf(_character).As<FightingState>();
    if (!fight || !IsLiving(fight->Enemy())) return {};
    return fight->Enemy()->GetXPosition() < _character->GetXPosition();
}
