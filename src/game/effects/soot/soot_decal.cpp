#include "game/effects/soot/soot_decal.h"

#include "engine/render/sprite_renderer.h"
#include "game/effects/masks/sprite_mask_controller.h"

namespace {

constexpr float kMostGrowth = 0.25f;
constexpr int kGrowFrames = 1;
constexpr int kSettleFrames = 2;

}  // namespace

// What it hangs on may be switched off before it is masked, which it then makes up for once that is back.
void SootDecal::Appear() {
    if (!Object().IsActive()) return;
    StartRoutine(Grow());
    StartRoutineToItsEnd([this] { return Mask(); });
}

void SootDecal::OnFrame() {
    if (_spriteRenderer) _spriteRenderer->Color = _color;
}

// It is hung, placed and sized only after it has appeared.
Routine SootDecal::Grow() {
    co_await engine::NextFrame();
    const Vec2 growth{Random::Range(0.0f, kMostGrowth), Random::Range(0.0f, kMostGrowth)};
    Object().SetLocalScale(Object().LocalScale() + growth);
}

Routine SootDecal::Mask() {
    co_await engine::Frames(kGrowFrames + kSettleFrames);
    _spriteRenderer = Get<engine::SpriteRenderer>();
    if (!_spriteRenderer) co_return;
    for (Ref<SceneObject> surface = Object().Parent(); surface; surface = surface->Parent()) {
        if (const std::optional<int> id = SpriteMaskController::StencilIdOf(surface->Get<engine::SpriteRenderer>())) {
            SpriteMaskController::ApplyToBlood(*_spriteRenderer, *id);
            break;
        }
    }
}
