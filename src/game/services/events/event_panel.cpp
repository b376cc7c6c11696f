/*
 * Shows and hides the panel by scaling it between zero and the scale it had at first. One flag
 * guards both animations, and the immediate variants cut through it.
 */
#include "game/services/events/event_panel.h"

#include "engine/animation/tween.h"
#include "engine/render/screen.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

void EventPanel::Init() {
    // The flag is set before the work, because CloseImmediate comes back here through
    // SetOpenImmediately. The scale has to be read before that call sets it to zero.
    if (std::exchange(_isInit, true)) return;
    _originalScale = Object().LocalScale();
    CloseImmediate();
}

void EventPanel::Open() {
    // Comes before the activation, so that Init from OnCreate finds nothing left to do and can't
    // close the panel again.
    Init();
    if (std::exchange(_isAnimating, true)) return;
    Object().SetActive(true);
    Object().SetLocalScale(0.0f);
    engine::TweenScale(Object(), _originalScale, _openDuration, _openEase).OnComplete = [this] {
        _isAnimating = false;
    };
}

void EventPanel::Close() {
    Init();
    if (std::exchange(_isAnimating, true)) return;
    engine::TweenScale(Object(), Vec2(0.0f), _closeDuration, _closeEase).OnComplete = [this] {
        // Deactivated only at the end, so that the shrinking stays visible.
        Object().SetActive(false);
        _isAnimating = false;
    };
}

void EventPanel::SetOpenImmediately(bool isOpen) {
    Init();
    engine::KillTweens(Object());
    Object().SetLocalScale(isOpen ? _originalScale : Vec2(0.0f));
    Object().SetActive(isOpen);
    // Cleared by hand, since the tweens that would have done it are killed. Otherwise Open and
    // Close could stay blocked.
    _isAnimating = false;
}

void EventPanel::UpdateContent() const {
    const auto layout = _content->Get<engine::ui::StackLayout>();
    const auto firstImage = _content->GetInChildren<engine::ui::Image>();
    if (!layout || !firstImage) return;
    // A screen 1080 wide and an image 801 wide leave 279, so each side gets 139.
    const float side = std::trunc(std::abs(engine::Screen::Size().x - firstImage->Box().Width()) * 0.5f);
    layout->Padding = {.Left = side, .Right = side};
    engine::ui::MarkLayoutDirty();
}
