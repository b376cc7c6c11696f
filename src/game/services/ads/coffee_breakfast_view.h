#pragma once

#include "game/prelude.h"

namespace engine::ui {
class CanvasGroup;
}

// The overlay that stops the game for a moment before a timed ad. It runs on real time.
class CoffeeBreakfastView : public Component {
public:
    static constexpr const char* kTemplatePath = "CoffeeBreakfastView";

    // Empty: the one on its own object, if any.
    Ref<engine::ui::CanvasGroup> canvasGroup;
    float fadeDuration = 0.01f;

    // Raised while the game still stands still.
    Event<> OnCountdownComplete;
    Event<> OnDisappear;

    void Appear();
    void Disappear();

private:
    void OnStart() override;
    void OnDestroy() override;

    Routine Countdown();
    Routine FadeIn();
    Routine FadeOut();
    Routine Fade(float from, float to);

    float savedTimeScale = 1.0f;
    bool isVisible = false;
};
