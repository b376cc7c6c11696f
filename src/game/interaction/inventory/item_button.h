#pragma once

#include "engine/ui/pointer.h"
#include "game/prelude.h"

namespace engine {
class Sprite;
}

namespace engine::ui {
class Box;
class CanvasGroup;
class Image;
}  // namespace engine::ui

class ItemSpawner;

// One item of the inventory. It turns a finger's gestures into events, and lets a drag scroll the list as well.
class ItemButton : public Component, public ui::PressHandler, public ui::DragHandler {
public:
    Ref<ItemSpawner> spawner;
    Ref<ui::Image> Icon;
    // Both take the armed colour; either may be missing.
    Ref<ui::Image> _buttonGraphic;
    Ref<ui::Image> _lightGraphic;
    Ref<ui::CanvasGroup> canvasGroup;
    Color _armedColor{1.0f, 0.85f, 0.3f, 1.0f};
    bool _forwardDragEventsToParents = true;

    // Points are on the screen.
    Event<Ref<ItemButton>> Downed;
    Event<Ref<ItemButton>> Clicked;
    Event<Ref<ItemButton>, Vec2> BeginDragged;
    Event<Ref<ItemButton>, Vec2> Dragged;
    Event<Ref<ItemButton>, const ui::Pointer&> EndDragged;
    Event<Ref<ItemButton>> Canceled;

    void SetArmedVisuals(bool armed);
    void UpdateSprite(Ref<engine::Sprite> sprite);
    // Silent: gestures are too many to log.
    void Log(std::string_view /*text*/) const {}

    void OnCreate() override;
    void OnDisable() override;
    void OnPointerDown(ui::Pointer& /*pointer*/) override { Downed.Raise(this); }
    void OnPointerClick(ui::Pointer& /*pointer*/) override { Clicked.Raise(this); }
    void OnDragPossible(ui::Pointer& pointer) override;
    void OnDragBegin(ui::Pointer& pointer) override;
    void OnDrag(ui::Pointer& pointer) override;
    void OnDragEnd(ui::Pointer& pointer) override;
    void OnDragCancel(ui::Pointer& pointer) override;

private:
    void ForwardEventToParents(void (DragHandler::*event)(ui::Pointer&), ui::Pointer& pointer) const;

    Color _originalButtonColor;
    Color _originalLightColor;
};

// Keeps one button armed, for an inventory without routers. Spawning itself is ItemRouter's, so the drag and tap
// operations are empty and the settings that count are DragDropController's.
class ItemSpawner : public Component {
public:
    // The content of the enclosing scroll view when left empty.
    Ref<ui::Box> _inventoryPanel;
    Ref<SceneObject> _spawnedParent;
    float _spawnZ = 0.0f;
    engine::LayerMask _blockSpawnLayers = engine::LayerMask::All();
    float _holdAlpha = 0.5f;
    float _armSpawnReleaseTolerancePx = 12.0f;

    bool IsArmedButton(Ref<ItemButton> button) const { return button && button == _armedButton; }
    void ToggleArm(Ref<ItemButton> button);
    void Disarm();

    void BeginDrag() {}
    void UpdateDrag() {}
    void EndDrag() {}
    void CancelDrag() {}
    void HandleArmSpawnMouse() {}
    void HandleArmSpawnTouch() {}

    void OnCreate() override;

private:
    Ref<ItemButton> _armedButton;
};
