/*
 * Picks the nearest enemy or weapon in a single pass over the machine's lists. Results leave
 * through the reference arguments, and the return value tells whether there is one. When nothing
 * is found, the reference is emptied and the distance is the largest float, so a caller's former
 * values never linger.
 */
#include "game/war_ai/war/found_entity_ai_handler.h"

#include <limits>

#include "game/characters/character_view.h"
#include "game/entities/core/physical_entity_2d.h"
#include "game/interaction/items/item_controller.h"
#include "game/war_ai/character_parts.h"

namespace {

constexpr float kFarthest = std::numeric_limits<float>::max();

float DistanceBetween(CharacterView& a, CharacterView& b) {
    return engine::Distance(TorsoOrRoot(a).Position(), TorsoOrRoot(b).Position());
}

}  // namespace

bool FoundEntityAiHandler::IsFoundClosestEnemy(const IWarStateMachine& machine, Ref<CharacterView>& closestEnemy,
                                               float& closestDistance) {
    CharacterList candidates = machine.GetCharacterViews();
    // An empty list falls back on all registered characters; the search below still passes over
    // the dead and the seeker.
    if (candidates.empty()) candidates = ItemController::Instance()->GetViewsBy<CharacterView>();

    CharacterView& seeker = *machine.CharacterView();
    closestEnemy = ClosestEnemyAmong(candidates, seeker);
    closestDistance = closestEnemy ? DistanceBetween(seeker, *closestEnemy) : kFarthest;
    return closestEnemy.WasSet();
}

bool FoundEntityAiHandler::IsFoundWeapon(const IWarStateMachine& machine,
                                         Ref<Game::Core::PhysicalEntity2D>& closestWeapon, float& closestDistance) {
    closestWeapon = nullptr;
    closestDistance = kFarthest;
    const float x = machine.CharacterView()->GetXPosition();
    for (const auto& weapon : machine.GetWeaponViews()) {
        // Height is ignored: for a seeker at x 1, a weapon at (3, 10) is 2 away and beats one at
        // (4, 0), which is 3 away.
        const float distance = std::abs(weapon->Position().x - x);
        if (distance >= closestDistance) continue;
        closestWeapon = weapon;
        closestDistance = distance;
    }
    return closestWeapon.WasSet();
}

Ref<CharacterView> FoundEntityAiHandler::ClosestEnemyAmong(const CharacterList& candidates, CharacterView& seeker) {
    Ref<CharacterView> closest;
    float closestDistance = kFarthest;
    for (const Ref<CharacterView>& candidate : candidates) {
        // The seeker may be among the candidates and, at distance zero, would win over everyone
        // else.
        if (candidate.Get() == &seeker || !IsLiving(candidate)) continue;
        const float distance = DistanceBetween(seeker, *candidate);
        if (distance >= closestDistance) continue;
        closest = candidate;
        closestDistance = distance;
    }
    return closest;
}
