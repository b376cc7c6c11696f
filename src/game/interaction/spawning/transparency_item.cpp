/*
 * Follows the opacity of one sprite of a spawned item, and either destroys the item or removes
 * itself.
 */
#include "game/interaction/spawning/transparency_item.h"

#include "engine/render/sprite_renderer.h"
#include "game/interaction/spawning/drag_drop_controller.h"

namespace {

constexpr float ALPHA_THRESHOLD = 0.6f;
constexpr float DESTROY_DELAY = 0.4f;
constexpr float kOpaque = 0.99f;

}  // namespace

void TransparencyItem::OnCreate() { _spriteRenderer = GetInChildren<engine::SpriteRenderer>(); }

void TransparencyItem::OnFrame() {
    if (!_spriteRenderer) return;
    const float alpha = _spriteRenderer->Color.a;
    // Latched, because the shared state moves on with the next gesture.
    _isEnded = _isEnded || DragDropController::Instance()->DragDropType == DragDropType::EndDrag;
    if (_isEnded) {
        // The time must be unbroken: at 0.8 the item goes after 0.4 seconds, but a dip to 0.6
        // starts the count again.
        _timeAboveThreshold = alpha > ALPHA_THRESHOLD ? _timeAboveThreshold + Time::Delta() : 0.0f;
        if (_timeAboveThreshold >= DESTROY_DELAY) engine::Destroy(Object());
    }
    if (alpha >= kOpaque) engine::DestroyComponent(this);
}
