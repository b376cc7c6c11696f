#pragma once

#include "engine/ui/layout.h"
#include "game/prelude.h"

// Gives a child of a FlexibleGridLayout a size of its own.
class FlexibleElement : public Component {
public:
    bool useCustomSize = true;
    float customWidth = 100.0f;
    float customHeight = 100.0f;

    void OnValidate() override;

protected:
    void OnStart() override { OnValidate(); }
};

// A grid whose children may be larger or smaller than their cells.
class FlexibleGridLayout : public ui::GridLayout {
public:
    bool useCustomSizes = false;

protected:
    Vec2 ItemSize(const ui::Box& item) const override;
};
