/*
 * Init looks up the scene's characters, weapons and physical entities, builds the rules around
 * them and registers OnUpdateActions with the UpdateController. From then on each update walks the
 * list that Init filled. The router owns the rules.
 */
#include "game/war_ai/ai_router.h"

#include "game/characters/character_view.h"
#include "game/entities/core/physical_entity_2d.h"
#include "game/interaction/items/weapon_view.h"
#include "game/shell/loop/update_controller.h"
#include "game/war_ai/blows/damage_ai_conditional.h"
#include "game/war_ai/hands/put_entity_in_hand_conditional.h"
#include "game/war_ai/hands/release_hands_ai_conditional.h"
#include "game/war_ai/war/flip_hooks.h"
#include "game/war_ai/war/war_conditional.h"

// The rules also hear of events in this order: a weapon that is let go is taken before the arm is posed.
void AiRouter::Init() {
    const CharacterList characters = engine::FindAll<CharacterView>();
    // Each call to Init appends a whole set of rules, so a second one would double them.
    _aiConditionals.push_back(std::make_unique<PutEntityInHandConditional>(
        engine::FindAll<WeaponZoneTrigger2D>(), engine::FindAll<Game::Core::PhysicalEntity2D>()));
    _aiConditionals.push_back(std::make_unique<ReleaseHandsAiConditional>());
    _aiConditionals.push_back(std::make_unique<WarConditional>(characters, engine::FindAll<WeaponView>()));
    _aiConditionals.push_back(std::make_unique<FlipAiConditional>());
    _aiConditionals.push_back(std::make_unique<DamageAiConditional>(characters));
    // Instance() is dereferenced at once, so the UpdateController has to exist before Init.
    UpdateController::Instance()->Add(this, &AiRouter::OnUpdateActions);
}

// The rules are updated in the order in which Init added them.
void AiRouter::OnUpdateActions() {
    for (const std::unique_ptr<IAiConditional>& rule : _aiConditionals) rule->Update();
}
