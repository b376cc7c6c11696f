#pragma once

#include "engine/ui/pointer.h"
#include "game/interaction/items/item_type.h"
#include "game/prelude.h"

namespace engine::ui {
class CanvasGroup;
}

// Sits on the button of a tab. It is paired with the view whose name begins with the first word of its own.
class TabButton : public Component {
public:
    ItemType Type = ItemType::Character;
    Event<Ref<TabButton>> Clicked;

    void OnClick() { Clicked.Raise(this); }
};

// Marks the row of tab buttons.
class TabButtonsManager : public Component {};

// The root of one tab. It is scrolled to the top whenever it is shown.
class TabView : public Component {
public:
    // Where its rows of item buttons go: its "Content", or else its own object.
    SceneObject& GetPoint() const;

    void OnEnable() override;
};

// Sits on a tab's scroll handle, and shows and hides it together with its "Scrollbar".
class SliderHandler : public Component, public ui::DragHandler {
public:
    Event<> BeginDrag;
    Event<const ui::Pointer&> Drag;
    Event<> EndDrag;

    void Appear() { SetAlpha(1.0f); }
    void Disappear() { SetAlpha(0.0f); }

    void OnCreate() override;
    void OnDragBegin(ui::Pointer& /*pointer*/) override { BeginDrag.Raise(); }
    void OnDrag(ui::Pointer& pointer) override { Drag.Raise(pointer); }
    void OnDragEnd(ui::Pointer& /*pointer*/) override { EndDrag.Raise(); }

private:
    void SetAlpha(float alpha);

    Ref<ui::CanvasGroup> _canvasGroup;
    Ref<ui::CanvasGroup> _scrollbarGroup;
};
