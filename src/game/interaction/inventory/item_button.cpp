/*
 * Buttons turn pointer events into events of their own and hand drags on to their parents, while
 * the spawner remembers which button is armed. The two work both ways: the spawner recolours the
 * button it arms, and an armed button that gets disabled has the spawner disarm it.
 */
#include "game/interaction/inventory/item_button.h"

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"

namespace {

constexpr float kIconShortSide = 85.0f;
// For an icon that is exactly twice as long as it is wide.
constexpr float kDoubleIconShrink = 1.6f;

}  // namespace

// SetArmedVisuals paints these colours back on disarming, so they must be recorded before the
// first arming.
void ItemButton::OnCreate() {
    if (_buttonGraphic) _originalButtonColor = _buttonGraphic->Color;
    if (_lightGraphic) _originalLightColor = _lightGraphic->Color;
}

void ItemButton::OnDisable() {
    if (spawner && spawner->IsArmedButton(this)) spawner->Disarm();
}

void ItemButton::SetArmedVisuals(bool armed) {
    if (_buttonGraphic) _buttonGraphic->Color = armed ? _armedColor : _originalButtonColor;
    if (_lightGraphic) _lightGraphic->Color = armed ? _armedColor : _originalLightColor;
}

void ItemButton::UpdateSprite(Ref<engine::Sprite> sprite) {
    Icon->Sprite = sprite;
    if (!sprite) return;
    const Vec2 pixels = sprite->PixelSize();
    // The shorter side becomes 1. A sprite of 128 by 256 gives (1, 2), which counts as double, so
    // the icon is 53.125 by 106.25; one of 100 by 150 gives 85 by 127.5. The test for 2 is exact,
    // so a ratio slightly off it is not shrunk.
    const Vec2 proportions = pixels / std::min(pixels.x, pixels.y);
    const bool isDouble = std::max(proportions.x, proportions.y) == 2.0f;
    Icon->Box().SetSize(proportions * kIconShortSide / (isDouble ? kDoubleIconShrink : 1.0f));
}

void ItemButton::OnDragPossible(ui::Pointer& pointer) {
    pointer.UsesDragThreshold = false;
    ForwardEventToParents(&DragHandler::OnDragPossible, pointer);
}

void ItemButton::OnDragBegin(ui::Pointer& pointer) {
    // The button's own listeners hear of it before the parents do, as in the other drag handlers.
    BeginDragged.Raise(this, pointer.Position);
    ForwardEventToParents(&DragHandler::OnDragBegin, pointer);
}

void ItemButton::OnDrag(ui::Pointer& pointer) {
    Dragged.Raise(this, pointer.Position);
    ForwardEventToParents(&DragHandler::OnDrag, pointer);
}

void ItemButton::OnDragEnd(ui::Pointer& pointer) {
    EndDragged.Raise(this, pointer);
    ForwardEventToParents(&DragHandler::OnDragEnd, pointer);
}

void ItemButton::OnDragCancel(ui::Pointer& pointer) {
    Canceled.Raise(this);
    ForwardEventToParents(&DragHandler::OnDragCancel, pointer);
}

void ItemButton::ForwardEventToParents(void (DragHandler::*event)(ui::Pointer&), ui::Pointer& pointer) const {
    if (_forwardDragEventsToParents) ui::ForwardToParents(Object(), event, pointer);
}

void ItemSpawner::OnCreate() {
    const Ref<ui::ScrollView> scrollView = GetInParent<ui::ScrollView>();
    // A panel that was already assigned wins over the scroll view's content.
    if (!_inventoryPanel && scrollView) _inventoryPanel = scrollView->Content;
}

void ItemSpawner::ToggleArm(Ref<ItemButton> button) {
    // Read before Disarm clears it: a second toggle of the armed button must only switch it off,
    // not arm it again.
    const bool wasArmed = IsArmedButton(button);
    Disarm();
    if (wasArmed || !button) return;
    _armedButton = button;
    button->SetArmedVisuals(true);
}

void ItemSpawner::Disarm() {
    if (_armedButton) _armedButton->SetArmedVisuals(false);
    _armedButton = nullptr;
}
