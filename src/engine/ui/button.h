#pragma once

#include "engine/core/event.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

namespace engine::ui {

// Base of what the player operates.
class Control : public Element, public PressHandler {
public:
    bool Interactable = true;

    // Its own switch, and those of the CanvasGroups above it.
    bool IsInteractable() const;
};

// Answers to fingers on any Graphic at or below its object.
class Button : public Control {
public:
    Event<> Clicked;
    // The first finger landed; the last one lifted, or the button was disabled while held.
    Event<> Pressed;
    Event<> Released;

    // The looks, all optional. The background shows the sprite of the state; the face sinks while it is held.
    Ref<Image> Background;
    Ref<Sprite> RestSprite;
    Ref<Sprite> PressedSprite;
    Ref<Sprite> ArmedSprite;
    Ref<ui::Box> Face;

    bool IsHeld() const { return _fingerCount > 0; }
    // Selected, or switched on. Only a look.
    bool IsArmed() const { return _isArmed; }
    void SetArmed(bool armed);

    void OnPointerDown(Pointer& pointer) override;
    void OnPointerUp(Pointer& pointer) override;
    void OnPointerClick(Pointer& pointer) override;

protected:
    void OnDisable() override;

private:
    void SetFingerCount(int count);
    void ShowState();

    int _fingerCount = 0;
    bool _isArmed = false;
};

}  // namespace engine::ui
