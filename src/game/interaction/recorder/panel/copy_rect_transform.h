#pragma once

#include "engine/ui/box.h"
#include "game/prelude.h"

// Keeps its box at the size and the anchored position of another.
class CopyRectTransform : public ui::Element {
public:
    Ref<ui::Box> _source;
    // Lays the source out first, so that the copy is not a frame behind.
    bool _forceLayoutUpdate = true;

private:
    void OnLateFrame() override;
};
