#pragma once

#include "game/effects/pool/particle_kinds.h"
#include "game/prelude.h"

namespace engine {
class SpriteRenderer;
}

// A mark of soot, drawn inside the mask of the sprite that it hangs under. It stays until the pool needs it elsewhere.
class SootDecal : public Component, public IAppearParticle {
public:
    Color _color;

    void UpdatePosition(Vec2 bombPosition) { Object().SetPosition(bombPosition); }
    void UpdateScale(float explosionRadius) { Object().SetLocalScale(explosionRadius / 2.0f); }
    void Appear() override;

private:
    void OnFrame() override;

    Routine Grow();
    Routine Mask();

    Ref<engine::SpriteRenderer> _spriteRenderer;
};
