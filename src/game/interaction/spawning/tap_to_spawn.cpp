/*
 * Decides when a press and its release count as a tap that spawns the armed item. Each frame the
 * router goes on only while a button is selected and the Move tool is current. The watcher
 * remembers where a press began and, at the release, checks how far it moved and whether the
 * item's template has room there. Only then does the callback receive the screen point.
 */
#include "game/interaction/spawning/tap_to_spawn.h"

#include "engine/physics/physics.h"
#include "game/characters/character_view.h"
#include "game/entities/blocks/block.h"
#include "game/interaction/input/ui_input_gate.h"
#include "game/interaction/inventory/ui_item_controller.h"
#include "game/interaction/items/item_controller.h"
#include "game/interaction/spawning/drag_drop_controller.h"
#include "game/interaction/tools/move_grabbed.h"
#include "game/shell/loop/update_controller.h"

using engine::Touch;

namespace {

float ColliderHeight(const engine::Collider& collider) {
    const float height = collider.Bounds().Size().y;
    // Bounds without height fall back to the vertical scale, made positive: a scale of -2 counts
    // as 2.
    return height > 0.0f ? height : std::abs(collider.Object().WorldScale().y);
}

bool IsFree(Vec2 point) {
    const DragDropController& settings = *DragDropController::Instance();
    // Triggers are left out, so a zone that only detects things does not block a spawn.
    const engine::physics::Filter solid{.Mask = settings._blockSpawnLayers, .IncludeTriggers = false};
    return engine::physics::OverlapCircle(point, settings.SpawnCheckRadius(), solid).empty();
}

bool HasRoomAt(const BaseItemView& item, Vec2 point) {
    const Ref<engine::Collider> collider = item.Get<engine::Collider>();
    if (!collider || !IsFree(point)) return false;
    // A character needs a second free circle, one collider height up: at (3, 1) with a height of
    // 2, the circles are centred on (3, 1) and (3, 3).
    return !item.Get<CharacterView>() || IsFree(point + engine::kUp * ColliderHeight(*collider));
}

bool IsTapOnFreeSpot(Vec2 pressPosition, Vec2 releasePosition) {
    DragDropController& dragDrop = *DragDropController::Instance();
    if (engine::Distance(pressPosition, releasePosition) > dragDrop.armSpawnReleaseTolerancePx) return false;
    const Ref<BaseLibraryItem> item = UiItemController::Instance()->SelectedItem();
    if (!item || !item->Template) return false;

    Vec2 point = dragDrop.ScreenToWorld(releasePosition);
    const Ref<Block> block = item->Template->Get<Block>();
    // A grid block is tested at the grid point nearest to the tap, not under the finger itself.
    if (block && block->moveByGrid) point = block->NearestGridPoint(point);
    const bool hasRoom = HasRoomAt(*item->Template, point);
    dragDrop.ReportSpawnCheck(point, hasRoom);
    return hasRoom;
}

}  // namespace

void MobileDragAndDrop::Move(const Callback& onTap) {
    const std::span<const Touch> touches = UIInputGate::touches();
    for (const Touch& touch : touches) {
        // Once a finger is followed, later ones are ignored until it lifts or Disarm is called.
        if (_armTouchId || touch.Phase != engine::TouchPhase::Began || touch.IsMadeUp) continue;
        _armTouchId = touch.FingerId;
        _armTouchDownPos = touch.Position;
    }

    const Touch* touch = _armTouchId ? FindTouch(touches, *_armTouchId) : nullptr;
    if (!touch || !touch->IsLifted()) return;
    // Forgotten before the test, so that a refused tap does not block the next one.
    Disarm();
    if (IsTapOnFreeSpot(_armTouchDownPos, touch->Position)) onTap(touch->Position);
}

void PCDragAndDrop::Move(const Callback& onTap) {
    const Vec2 pointer = UIInputGate::mousePosition();
    if (UIInputGate::GetMouseButtonDown(0)) _armMouseDownPos = pointer;
    if (!_armMouseDownPos || !UIInputGate::GetMouseButtonUp(0)) return;
    if (IsTapOnFreeSpot(*std::exchange(_armMouseDownPos, std::nullopt), pointer)) onTap(pointer);
}

void DragDropRouter::Init() {
    UpdateController::Instance()->Add(this, &DragDropRouter::OnUpdate);
    // Drops a half-finished press, so that its release cannot spawn anything after disarming.
    DragDropController::Instance()->Disarmed.Add(this, [this] {
        _mobile.Disarm();
        _pc.Disarm();
    });
}

void DragDropRouter::OnUpdate() {
    if (!UiItemController::Instance()->SelectedButton) return;
    if (!ItemController::Instance()->Grabbed().As<MoveGrabbed>()) return;
    _mobile.Move([](Vec2 screenPoint) { DragDropController::Instance()->TrySpawnInArmMode(screenPoint); });
}
