#pragma once

#include "engine/ui/box.h"
#include "game/prelude.h"

namespace Pellimor {

// Forces the layout of a rectangle to be rebuilt: at once, a frame later, or in update mode whenever it changes.
class RefreshLayout : public Component {
public:
    // Its own when not set.
    Ref<ui::Box> _rectTransform;
    bool _isInUpdate = false;

    // Any number of calls in a frame give one rebuild.
    void Refresh();
    void Active();
    void UpdateState(bool isInUpdate) { _isInUpdate = isInUpdate; }

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    Routine RefreshRoutine();
    bool HasActiveRectangle() const;

    bool _pendingRefresh = false;
    engine::RoutineHandle _refreshRoutine;
    engine::Rect _lastBounds;
};

}  // namespace Pellimor
