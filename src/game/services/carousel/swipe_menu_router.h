#pragma once

#include <optional>

#include "game/shell/router.h"

class EventUiPair;
class SwipeMenuWindow;

// Pages the carousel: it follows a drag, eases to the nearest page, and swipes on an arrow or a click on a page.
class SwipeMenuRouter : public IRouter {
public:
    void Init() override;

    // These do nothing while a swipe runs, or for a page that is not there.
    void SwipeRight() { TrySwipeTo(_currentPosIndex + 1); }
    void SwipeLeft() { TrySwipeTo(_currentPosIndex - 1); }
    void MoveToIndex(int index);

private:
    void OnUpdate();
    void CollectPages(const SceneObject& content);
    void ScalePages(int current) const;
    int PageCount() const { return static_cast<int>(_activeChildren.size()); }
    float PositionOf(int page) const;
    // Nothing exactly between two pages, and far beyond the ends.
    std::optional<int> PageAt(float position) const;

    bool TrySwipeTo(int index);
    Routine Swipe(float target);
    void OnClickEventButton(Ref<EventUiPair> eventUiPair);
    void OnClickComingSoonButton() { MoveToIndex(PageCount() - 1); }
    void CheckIndexChanged();
    void OnItemChanged(int newIndex);

    Ref<SwipeMenuWindow> _window;
    std::vector<Ref<SceneObject>> _activeChildren;
    // From 0 at the first page to 1 at the last.
    float _scrollPosition = 0.0f;
    int _currentPosIndex = 0;
    int _previousPosIndex = -1;
    bool _isSwiping = false;
    bool _isInit = false;
};
