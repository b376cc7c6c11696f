/*
 * Requests raise _pendingRefresh, and Active lowers it and rebuilds. Outside update mode Refresh
 * starts a routine that calls Active a frame later; in update mode OnFrame watches the bounds and
 * OnLateFrame does the rebuild.
 */
#include "game/shell/widgets/refresh_layout.h"

#include "engine/ui/layout.h"

namespace Pellimor {

bool RefreshLayout::HasActiveRectangle() const { return _rectTransform && _rectTransform->Object().IsActive(); }

void RefreshLayout::Refresh() {
    if (!HasActiveRectangle()) return;
    _pendingRefresh = true;
    if (!_isInUpdate && !_refreshRoutine) _refreshRoutine = StartRoutine(RefreshRoutine());
}

void RefreshLayout::Active() {
    // An inactive rectangle leaves the request pending, so update mode tries again in each late
    // frame.
    if (!HasActiveRectangle()) return;
    _pendingRefresh = false;
    ui::RebuildLayout(*_rectTransform);
}

Routine RefreshLayout::RefreshRoutine() {
    co_await engine::NextFrame();
    Active();
}

void RefreshLayout::OnStart() {
    if (!_rectTransform) _rectTransform = Get<ui::Box>();
    Refresh();
}

void RefreshLayout::OnFrame() {
    if (!_isInUpdate || !_rectTransform) return;
    const engine::Rect bounds = _rectTransform->BoundsInParent();
    // The exchange stores the new bounds while comparing the old ones, so one change asks for one
    // rebuild.
    if (std::exchange(_lastBounds, bounds) != bounds) _pendingRefresh = true;
}

void RefreshLayout::OnLateFrame() {
    if (_isInUpdate && _pendingRefresh) Active();
}

}  // namespace Pellimor
