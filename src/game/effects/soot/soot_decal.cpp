#include "game/effects/soot/soot_decal.h"

#include "engine/render/sprite_renderer.h"
#include "game/effects/masks/sprite_mask_controller.h"

namespace {

constexpr float kMostGrowth = 0.25f;
constexpr int kSettleFrames = 2;

}  // namespace

void SootDecal::Appear() {
    if (Object().IsActive()) StartRoutine(Settle());
}

void SootDecal::OnFrame() {
    if (_spriteRenderer) _spriteRenderer->Color = _color;
}

// It is hung, placed and sized only after it has appeared.
Routine SootDecal::Settle() {
    co_await engine::NextFrame();
    const Vec2 growth{Random::Range(0.0f, kMostGrowth), Random::Range(0.0f, kMostGrowth)};
    Object().SetLocalScale(Object().LocalScale() + growth);
    co_await engine::Frames(kSettleFrames);

    _spriteRenderer = Get<engine::SpriteRenderer>();
    if (!_spriteRenderer) co_return;
    for (Ref<SceneObject> surface = Object().Parent(); surface; surface = surface->Parent()) {
        if (const std::optional<int> id = SpriteMaskController::StencilIdOf(surface->Get<engine::SpriteRenderer>())) {
            SpriteMaskController::ApplyToBlood(*_spriteRenderer, *id);
            break;
        }
    }
}
