#include "game/effects/blood/fade_in.h"

#include "engine/render/sprite_renderer.h"

namespace {

Routine Fade(Ref<engine::SpriteRenderer> renderer, float targetAlpha, float seconds) {
    for (float elapsed = 0.0f; elapsed < seconds; elapsed += Time::Delta()) {
        renderer->Color.a = targetAlpha * elapsed / seconds;
        co_await engine::NextFrame();
    }
    renderer->Color.a = targetAlpha;
}

}  // namespace

void FadeIn::Start(Component& host, Ref<engine::SpriteRenderer> renderer, float seconds) {
    if (!renderer || !host.Object().IsActive()) return;
    if (!_fade) _targetAlpha = renderer->Color.a;
    _fade.Stop();
    _fade = host.StartRoutine(Fade(renderer, _targetAlpha, seconds));
}
