#pragma once

#include "game/prelude.h"

namespace engine {
class SpriteRenderer;
}

// Removes a spawned item that stays nearly, but never quite, opaque after a drag. It leaves once the item is opaque.
class TransparencyItem : public Component {
public:
    void OnCreate() override;

private:
    void OnFrame() override;

    Ref<engine::SpriteRenderer> _spriteRenderer;
    float _timeAboveThreshold = 0.0f;
    bool _isEnded = false;
};
