#pragma once

#include "engine/render/sprite_renderer.h"
#include "game/prelude.h"

// Keeps a sprite that lies on a face, such as the smile, on the side to which its parent's picture looks.
class FaceDetail : public Component {
private:
    void OnLateFrame() override {
        const auto own = Get<engine::SpriteRenderer>();
        const auto face = Object().Parent()->Get<engine::SpriteRenderer>();
        own->FlipX = face->FlipX;
        const Vec2 offset = Object().LocalPosition();
        Object().SetLocalPosition({face->FlipX ? -std::abs(offset.x) : std::abs(offset.x), offset.y});
    }
};
