#pragma once

#include "game/prelude.h"

namespace engine {
class SpriteRenderer;
}

// Brings a sprite from nothing to the opacity that it had.
class FadeIn {
public:
    // In game time. One that is cut short by the next does not lower the opacity that they end at.
    void Start(Component& host, Ref<engine::SpriteRenderer> renderer, float seconds);

private:
    // Lives as long as the host, which the fade stops with.
    Routine Fade(Ref<const Component> host, Ref<engine::SpriteRenderer> renderer, float targetAlpha, float seconds,
                 unsigned fade);

    engine::RoutineHandle _fade;
    float _targetAlpha = 1.0f;
    // Counts the fades begun, so that one knows whether another has taken over.
    unsigned _fades = 0;
};
