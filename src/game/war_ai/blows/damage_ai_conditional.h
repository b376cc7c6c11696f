#pragma once

#include "game/war_ai/ai_conditional.h"

class BaseItemView;

namespace Game::Core {
class PhysicalEntity2D;
}

// Turns a fighter's touches into blows, which hurt the limb that is struck and knock its owner back. Gunners deal none.
class DamageAiConditional : public IAiConditional {
public:
    using Entity = Ref<Game::Core::PhysicalEntity2D>;

    explicit DamageAiConditional(const CharacterList& characters);

    static float Damage();
    static float Force();

    void Update() override {}
    // Gives its hands, torso and head their triggers.
    void InitCharacterView(CharacterView& character);
    void OnAdd(Ref<BaseItemView> view);
    void OnKnockback(Entity victim, const engine::Contact& contact, Ref<CharacterView> attacker, Entity source);
    static void ApplyKnockback(Entity target, const engine::Contact& contact, Entity source);

private:
    void Attach(CharacterView& character, std::string_view limbName, bool useBodyWhenNoHands);
};
