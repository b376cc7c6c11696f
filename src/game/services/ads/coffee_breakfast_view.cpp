/*
 * Freezes game time, fades an overlay in, waits two real seconds, raises OnCountdownComplete, then
 * fades out and puts the old time scale back. Appear and Disappear are guarded by isVisible, so
 * repeated calls do nothing. A missing canvas group costs only the fades; the countdown and its
 * events still run.
 */
#include "game/services/ads/coffee_breakfast_view.h"

#include "engine/ui/canvas.h"

namespace {

constexpr float kCountdownSeconds = 2.0f;

}  // namespace

void CoffeeBreakfastView::OnStart() {
    if (!canvasGroup) canvasGroup = Get<engine::ui::CanvasGroup>();
    if (!canvasGroup) return;
    canvasGroup->Alpha = 0.0f;
    canvasGroup->Interactable = false;
    canvasGroup->BlocksPointers = false;
}

void CoffeeBreakfastView::OnDestroy() {
    // Restores the scale only if it is still 0, so a value set by someone else meanwhile is kept.
    if (isVisible && Time::Scale() == 0.0f) Time::SetScale(savedTimeScale);
}

void CoffeeBreakfastView::Appear() {
    // A second Appear would otherwise save the frozen scale of 0 and later restore that.
    if (std::exchange(isVisible, true)) return;
    savedTimeScale = Time::Scale();
    Time::SetScale(0.0f);
    StopAllRoutines();
    if (canvasGroup) StartRoutine(FadeIn());
    StartRoutine(Countdown());
}

void CoffeeBreakfastView::Disappear() {
    if (!std::exchange(isVisible, false)) return;
    // Countdown itself ends up here, so this stops the calling routine as well. FadeOut has to
    // start afterwards to survive.
    StopAllRoutines();
    if (canvasGroup) StartRoutine(FadeOut());
    Time::SetScale(savedTimeScale);
    OnDisappear.Raise();
}

Routine CoffeeBreakfastView::Countdown() {
    co_await engine::RealSeconds(kCountdownSeconds);
    // An ad that fails to show must not leave the game stopped.
    engine::Guard(typeid(*this), [this] { OnCountdownComplete.Raise(); });
    Disappear();
}

Routine CoffeeBreakfastView::FadeIn() {
    canvasGroup->BlocksPointers = true;
    co_await Fade(0.0f, 1.0f);
    canvasGroup->Interactable = true;
}

Routine CoffeeBreakfastView::FadeOut() {
    canvasGroup->Interactable = false;
    co_await Fade(1.0f, 0.0f);
    canvasGroup->BlocksPointers = false;
}

Routine CoffeeBreakfastView::Fade(float from, float to) {
    for (float elapsed = 0.0f; elapsed < fadeDuration;) {
        elapsed += Time::RealDelta();
        canvasGroup->Alpha = engine::Lerp(from, to, elapsed / fadeDuration);
        co_await engine::NextFrame();
    }
    // The last step can overshoot: a 0.016 s frame against a duration of 0.01 gives a ratio of
    // 1.6. A duration of 0 skips the loop, and its division, and lands here directly.
    canvasGroup->Alpha = to;
}
