#include "game/effects/blood/fade_in.h"

#include "engine/core/scope_exit.h"
#include "engine/render/sprite_renderer.h"

void FadeIn::Start(Component& host, Ref<engine::SpriteRenderer> renderer, float seconds) {
    if (!renderer || !host.Object().IsActive()) return;
    if (!_fade) _targetAlpha = renderer->Color.a;
    _fade.Stop();
    _fade = host.StartRoutine(Fade(host, renderer, _targetAlpha, seconds, ++_fades));
}

Routine FadeIn::Fade(Ref<const Component> host, Ref<engine::SpriteRenderer> renderer, float targetAlpha, float seconds,
                     unsigned fade) {
    // Also when its object is switched off halfway, which would leave it faint, and the next fade would take that for
    // the opacity it had. Not when the next has cut it short: that one goes on from nothing.
    const engine::ScopeExit opaque(*host, [this, renderer, targetAlpha, fade] {
        if (renderer && fade == _fades) renderer->Color.a = targetAlpha;
    });
    for (float elapsed = 0.0f; elapsed < seconds; elapsed += Time::Delta()) {
        renderer->Color.a = targetAlpha * elapsed / seconds;
        co_await engine::NextFrame();
    }
}
