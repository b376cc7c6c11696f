#pragma once

#include "engine/animation/easing.h"
#include "game/prelude.h"

class EventCloseButton;

// The pop-up with the events' full views. It starts closed, and ignores Open and Close while it is animating.
class EventPanel : public Component {
public:
    Ref<SceneObject> _content;
    Ref<EventCloseButton> _cross;
    float _openDuration = 0.3f;
    float _closeDuration = 0.2f;
    engine::Ease _openEase = engine::Ease::OutBack;
    engine::Ease _closeEase = engine::Ease::InBack;

    Event<> Opened;

    Ref<SceneObject> Content() const { return _content; }
    Ref<EventCloseButton> Cross() const { return _cross; }

    // Only the first call counts.
    void Init();
    void Open();
    void Close();
    void OpenImmediate() { SetOpenImmediately(true); }
    void CloseImmediate() { SetOpenImmediately(false); }
    // Pads the row so that its first tile can stand in the middle of the screen.
    void UpdateContent() const;

private:
    void OnCreate() override { Init(); }
    void OnEnable() override { Opened.Raise(); }

    void SetOpenImmediately(bool isOpen);

    Vec2 _originalScale{};
    bool _isAnimating = false;
    bool _isInit = false;
};
