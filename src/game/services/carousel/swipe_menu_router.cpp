/*
 * Drives the carousel from a scroll position between 0 and 1. Each frame OnUpdate collects the
 * active pages, takes the position from the scrollbar while the pointer is held, and otherwise
 * eases the scrollbar towards the page nearest that position. Arrows and button clicks go through
 * TrySwipeTo, which starts the Swipe routine that moves position and scrollbar together. Page
 * numbers refer to the active children as last collected, so they shift when a page is switched on
 * or off.
 */
#include "game/services/carousel/swipe_menu_router.h"

#include "engine/input/input.h"
#include "engine/ui/slider.h"
#include "game/effects/sound/sound_player.h"
#include "game/services/carousel/swipe_menu.h"
#include "game/services/events/event_controller.h"
#include "game/services/events/event_window.h"
#include "game/shell/loop/coroutine_controller.h"
#include "game/shell/loop/update_controller.h"
#include "game/shell/ui_controller.h"

namespace {

constexpr float kEasePerFrame = 0.1f;
constexpr float kSidePageScale = 0.8f;
constexpr float kSwipeSeconds = 0.3f;
// Too close to see. Stopping there spares the layout a change in every frame.
constexpr float kSettled = 1e-4f;

// Covers a tenth of the remaining distance per call: from 0.5 towards 1 it gives 0.55, then 0.595.
// It would only creep up on the target, hence the snap.
float EaseTowards(float value, float target) {
    return std::abs(target - value) < kSettled ? target : engine::Lerp(value, target, kEasePerFrame);
}

Ref<EventWindow> Events() { return UiController::Instance()->GetWindow<EventWindow>(); }

}  // namespace

void SwipeMenuRouter::Init() {
    _window = UiController::Instance()->GetWindow<SwipeMenuWindow>();
    if (!_window || !_window->SwipeMenu()) return;
    UpdateController::Instance()->Add(this, &SwipeMenuRouter::OnUpdate);
    _window->SwipeMenu()->SwipedLeft.Add(this, &SwipeMenuRouter::SwipeLeft);
    _window->SwipeMenu()->SwipedRight.Add(this, &SwipeMenuRouter::SwipeRight);
    for (const Ref<EventUiPair>& pair : EventController::Instance()->EventViews()) {
        pair->EventSmallButton->Clicked.Add(this, [this, pair] { OnClickEventButton(pair); });
    }
    Events()->CommingSoonSmallButton->Clicked.Add(this, &SwipeMenuRouter::OnClickComingSoonButton);
}

void SwipeMenuRouter::OnUpdate() {
    if (!_window || !_window->Content()) return;
    CollectPages(*_window->Content());
    engine::ui::Scrollbar& scrollbar = *_window->Scrollbar();
    const bool isHeld = engine::Input::PrimaryPointerHeld();
    // After release the position keeps its last held value. The easing below moves only the
    // scrollbar, so the chosen page does not change on the way.
    if (isHeld) _scrollPosition = scrollbar.Value();

    const std::optional<int> page = PageAt(_scrollPosition);
    if (!page) return;
    if (!isHeld) {
        scrollbar.SetValue(EaseTowards(scrollbar.Value(), PositionOf(*page)));
        _currentPosIndex = *page;
        CheckIndexChanged();
    }
    ScalePages(*page);
}

void SwipeMenuRouter::CollectPages(const SceneObject& content) {
    _activeChildren.clear();
    for (int index = 0; index < content.ChildCount(); ++index) {
        if (content.Child(index).IsActiveSelf()) _activeChildren.emplace_back(content.Child(index));
    }
}

void SwipeMenuRouter::ScalePages(int current) const {
    for (int page = 0; page < PageCount(); ++page) {
        SceneObject& object = *_activeChildren[page];
        object.SetLocalScale(EaseTowards(object.LocalScale().x, page == current ? 1.0f : kSidePageScale));
    }
}

float SwipeMenuRouter::PositionOf(int page) const {
    // Needs at least two pages, or it divides by zero; PageAt and TrySwipeTo check that first.
    // Five pages lie at 0, 0.25, 0.5, 0.75 and 1.
    return static_cast<float>(page) / static_cast<float>(PageCount() - 1);
}

std::optional<int> SwipeMenuRouter::PageAt(float position) const {
    if (PageCount() < 2) return std::nullopt;
    // With five pages this is 0.125, so position 0.3 belongs to page 1, which is 0.05 away.
    const float halfSpacing = PositionOf(1) * 0.5f;
    for (int page = 0; page < PageCount(); ++page) {
        if (std::abs(position - PositionOf(page)) < halfSpacing) return page;
    }
    return std::nullopt;
}

void SwipeMenuRouter::MoveToIndex(int index) {
    if (TrySwipeTo(index)) CheckIndexChanged();
}

bool SwipeMenuRouter::TrySwipeTo(int index) {
    // Before the first OnUpdate no pages have been collected, so a swipe is refused then too.
    if (_isSwiping || PageCount() < 2 || index < 0 || index >= PageCount()) return false;
    _currentPosIndex = index;
    CoroutineController::Instance()->RunCoroutine(Swipe(PositionOf(index)));
    return true;
}

Routine SwipeMenuRouter::Swipe(float target) {
    _isSwiping = true;
    const float startTime = Time::Now();
    const float start = _scrollPosition;
    while (Time::Now() - startTime < kSwipeSeconds) {
        _scrollPosition = engine::Lerp(start, target, (Time::Now() - startTime) / kSwipeSeconds);
        _window->Scrollbar()->SetValue(_scrollPosition);
        co_await engine::NextFrame();
    }
    // The loop ends before the ratio is set to exactly 1, so the end position is written here.
    // PageAt then finds the target page.
    _scrollPosition = target;
    _window->Scrollbar()->SetValue(target);
    _isSwiping = false;
}

void SwipeMenuRouter::OnClickEventButton(Ref<EventUiPair> eventUiPair) {
    const auto buttons = Events()->_smallContent->GetAllInChildren<EventSmallButton>();
    const auto button = std::find(buttons.begin(), buttons.end(), eventUiPair->EventSmallButton);
    // The button's place among its siblings serves as the page number, so the buttons must follow
    // the order of the active pages.
    if (button != buttons.end()) MoveToIndex(static_cast<int>(button - buttons.begin()));
}

void SwipeMenuRouter::CheckIndexChanged() {
    // _previousPosIndex starts at -1, so the first settled page also counts as a change and uses
    // up the silent first call in OnItemChanged.
    if (std::exchange(_previousPosIndex, _currentPosIndex) != _currentPosIndex) OnItemChanged(_currentPosIndex);
}

void SwipeMenuRouter::OnItemChanged(int /*newIndex*/) {
    // Settling on the first page at the start is silent.
    const auto player = _window->SwipeMenu()->SoundPlayer();
    // The exchange stands first so that _isInit is set even when there is no sound player.
    if (std::exchange(_isInit, true) && player) player->Play();
}
