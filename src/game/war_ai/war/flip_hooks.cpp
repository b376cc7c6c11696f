/*
 * Passes requests to turn a character on as events, and mirrors head and torso toward a target.
 * The conditional subscribes to the controller's events when it is built; the handler works apart
 * from both and raises events of its own.
 */
#include "game/war_ai/war/flip_hooks.h"

#include "game/characters/character_view.h"
#include "game/war_ai/character_parts.h"

namespace {

constexpr float kSecondsAfterFlip = 2.0f;

}  // namespace

void FlipController::Flip(Ref<CharacterView> character) { Flipped.Raise(character); }

void FlipController::FlipTo(Ref<CharacterView> currentCharacter, Ref<CharacterView> closestEnemy) {
    FlippedTo.Raise(currentCharacter, closestEnemy);
}

FlipAiConditional::FlipAiConditional() {
    FlipController& controller = *FlipController::Instance();
    controller.Flipped.Add(this, &FlipAiConditional::OnFlip);
    controller.FlippedTo.Add(this, &FlipAiConditional::OnFlipTo);
}

void FlipAiConditional::OnFlipTo(Ref<CharacterView> current, Ref<CharacterView> enemy) {
    // The insertion doubles as the test: a character already in the map keeps its first enemy, and
    // a later one is not turned.
    if (!_characters.try_emplace(current, enemy).second) return;
    enemy->Flip();
    Log::Info("FLIPPED {}", enemy->Name());
}

FlipCharacterAiHandler::FlipCharacterAiHandler(CharacterView& characterView)
    : _characterView(characterView),
      _head(characterView.Object().FindChild(LimbName::kHead)),
      _body(characterView.Object().FindChild(LimbName::kBody)) {}

void FlipCharacterAiHandler::FlipToTarget(Ref<SceneObject> target) {
    if (!target || !_head) return;
    const float direction = target->Position().x > _head->Position().x ? 1.0f : -1.0f;
    // Compared before the new side is stored, so only a change is announced. The side starts as
    // right, so a first target on the right raises nothing.
    if (direction != _lastDirection) _characterView->StartRoutine(Announce(direction));
    _lastDirection = direction;

    for (const Ref<SceneObject>& limb : {_head, _body}) {
        // The absolute value strips earlier mirroring: -0.8 facing right becomes 0.8. Without it,
        // repeated calls to the left would flip the limb back and forth.
        if (limb) limb->SetLocalScale({direction * std::abs(limb->LocalScale().x), limb->LocalScale().y});
    }
}

Routine FlipCharacterAiHandler::Announce(float direction) {
    (direction > 0.0f ? OnFlippedRight : OnFlippedLeft).Raise();
    co_await engine::Seconds(kSecondsAfterFlip);
}
