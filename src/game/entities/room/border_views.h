#pragma once

#include "game/prelude.h"

namespace engine {
class SpriteRenderer;
}

// Marks the root of the room.
class RoomView : public Component {};

// A side of the room. Its object carries a sprite renderer and a collider.
class BaseBorderView : public Component {
public:
    // Gives the border its immovable body.
    void Init();
    Ref<engine::SpriteRenderer> SpriteRenderer() const { return _spriteRenderer; }

private:
    Ref<engine::SpriteRenderer> _spriteRenderer;
};

class WallView : public BaseBorderView {};

class FloorView : public BaseBorderView {};
