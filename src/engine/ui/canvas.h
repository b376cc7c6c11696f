#pragma once

#include "engine/ui/box.h"

namespace engine::ui {

// Overlay and Camera both cover the screen; a Camera canvas declares that it belongs to the camera's view. A World
// canvas keeps its Box's size and lies at its object's pose in the room, but like all canvases is drawn over sprites.
enum class CanvasMode { Overlay, Camera, World };

// The root of an interface tree. Children are drawn over their parent and over earlier siblings. Canvases do not nest.
class Canvas : public Element {
public:
    CanvasMode Mode = CanvasMode::Overlay;
    // Higher is drawn later and touched first.
    int SortingOrder = 0;
    // The screen's height in canvas units.
    float ReferenceHeight = 900.0f;
    // A screen narrower than this many units for its height shrinks the units instead, and is then taller than
    // ReferenceHeight: what is laid out for that width still fits. 0 leaves the height alone.
    float SmallestWidth = 0.0f;

    // For a canvas that covers the screen.
    Vec2 ScreenSizeInUnits() const;
    Affine LocalToScreen() const;
    // Screen pixels for a unit.
    float Scale() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Fades or disables everything at and below its object.
class CanvasGroup : public Component {
public:
    float Alpha = 1.0f;
    // Off: controls ignore fingers, but still stop them.
    bool Interactable = true;
    // Off: fingers pass through.
    bool BlocksPointers = true;
};

// What is below its object is drawn and touched only inside the object's Box.
class Clip : public Element {};

}  // namespace engine::ui
