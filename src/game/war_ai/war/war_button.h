#pragma once

#include "engine/animation/easing.h"
#include "game/shell/window.h"

namespace engine::ui {
class Button;
}

// The button that starts and stops the war. It pops up and shrinks away; the later request always wins.
class WarButton : public Component {
public:
    Ref<ui::Button> _button;
    float _appearDuration = 0.3f;
    engine::Ease _appearEase = engine::Ease::OutBack;
    float _hideDuration = 0.2f;
    engine::Ease _hideEase = engine::Ease::InBack;
    Event<> Clicked;

    // Leaves the button hidden.
    void Init();
    void Appear();
    void Hide();
    void OnClick() { Clicked.Raise(); }

    void OnDestroy() override;

private:
    Vec2 _originalScale{1.0f, 1.0f};
};

// Leads the war rule to its button.
class AiWindow : public AbstractWindowUi {
public:
    void Init() override;
    Ref<class WarButton> WarButton() const { return _warButton; }

private:
    Ref<class WarButton> _warButton;
};
