/*
 * Turns finger events into held and clicked states for controls, with presses refused while the
 * control or a CanvasGroup above it is switched off. Every change of the finger count goes through
 * SetFingerCount, which moves the face, swaps the sprite and raises events only when the held
 * state flips.
 */
#include "engine/ui/button.h"

#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"

namespace engine::ui {
namespace {

constexpr float kSinkDepth = 3.0f;

}  // namespace

bool Control::IsInteractable() const {
    if (!Interactable || !IsActiveAndEnabled()) return false;
    for (Ref<SceneObject> object = Object(); object; object = object->Parent()) {
        const Ref<CanvasGroup> group = object->Get<CanvasGroup>();
        if (group && group->IsEnabled() && !group->Interactable) return false;
    }
    return true;
}

void Button::SetArmed(bool armed) {
    _isArmed = armed;
    ShowState();
}

void Button::OnPointerDown(Pointer& /*pointer*/) {
    if (IsInteractable()) SetFingerCount(_fingerCount + 1);
}

// Lifts count even while not interactable, so a button switched off mid-press still comes up. The
// floor at 0 absorbs lifts whose press was refused or already cleared by OnDisable.
void Button::OnPointerUp(Pointer& /*pointer*/) { SetFingerCount(std::max(0, _fingerCount - 1)); }

void Button::OnPointerClick(Pointer& /*pointer*/) {
    if (IsInteractable()) Clicked.Raise();
}

void Button::OnDisable() { SetFingerCount(0); }

void Button::SetFingerCount(int count) {
    const bool wasHeld = IsHeld();
    _fingerCount = count;
    if (IsHeld() == wasHeld) return;
    // A relative shift, which keeps whatever position the face was given.
    if (Face) Face->AnchoredPosition.y += wasHeld ? kSinkDepth : -kSinkDepth;
    ShowState();
    (wasHeld ? Released : Pressed).Raise();
}

void Button::ShowState() {
    if (!Background || !RestSprite) return;
    if (IsHeld() && PressedSprite) {
        Background->Sprite = PressedSprite;
    } else {
        Background->Sprite = _isArmed && ArmedSprite ? ArmedSprite : RestSprite;
    }
}

}  // namespace engine::ui
