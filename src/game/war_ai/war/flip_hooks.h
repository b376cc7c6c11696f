#pragma once

#include <map>

#include "game/shell/scene_singleton.h"
#include "game/war_ai/ai_conditional.h"

// Hooks for turning characters round. They are wired up, but nothing sets them off: the war states turn their
// characters through CharacterView.

class FlipController : public SceneSingleton<FlipController> {
public:
    Event<Ref<CharacterView>> Flipped;
    Event<Ref<CharacterView>, Ref<CharacterView>> FlippedTo;

    void Flip(Ref<CharacterView> character);
    void FlipTo(Ref<CharacterView> currentCharacter, Ref<CharacterView> closestEnemy);
};

// Turns a character's enemy round, once for each character.
class FlipAiConditional : public IAiConditional {
public:
    FlipAiConditional();

    void Update() override {}
    void OnFlip(Ref<CharacterView> /*character*/) {}
    void OnFlipTo(Ref<CharacterView> current, Ref<CharacterView> enemy);

private:
    std::map<Ref<CharacterView>, Ref<CharacterView>> _characters;
};

// Mirrors a character's head and torso toward a target.
class FlipCharacterAiHandler : public engine::Tracked {
public:
    Event<> OnFlippedLeft;
    Event<> OnFlippedRight;

    explicit FlipCharacterAiHandler(CharacterView& characterView);

    void FlipToTarget(Ref<SceneObject> target);

private:
    Routine Announce(float direction);

    Ref<CharacterView> _characterView;
    Ref<SceneObject> _head;
    Ref<SceneObject> _body;
    float _lastDirection = 1.0f;
};
