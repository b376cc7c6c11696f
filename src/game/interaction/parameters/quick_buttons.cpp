/*
 * Follows what the Move tool holds and offers a button for one parameter key while the held item
 * has that parameter. Init hooks the router to the tool, the item registry, the window and the
 * update loop. A take starts a timer that OnUpdate runs until the window is shown, and a click
 * then travels from window to router to the item's EntityParameters. A lifted first pointer, a
 * stop, a removal and a vanished entity all end in OnStopTake.
 */
#include "game/interaction/parameters/quick_buttons.h"

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/entities/core/physical_entity_2d.h"
#include "game/entities/parameters/entity_parameters.h"
#include "game/interaction/items/item_controller.h"
#include "game/interaction/tools/move_grabbed.h"
#include "game/shell/loop/update_controller.h"
#include "game/shell/ui_controller.h"

using namespace Game::Core;
namespace Input = engine::Input;

namespace {

// A tap is shorter, and must not make the buttons flash.
constexpr float kAppearDelay = 0.15f;

// Only index 0 counts, so a second finger can tap the button without ending the hold.
bool HasFirstPointerLifted() {
    return Input::MouseReleased(0) || (Input::TouchCount() > 0 && Input::GetTouch(0).IsLifted());
}

}  // namespace

void AbstractExtraButtonWindow::Init() {
    Button->Clicked.Add(this, &AbstractExtraButtonWindow::OnClick);
    if (!_canvasGroup) _canvasGroup = Button->Object().GetOrAdd<ui::CanvasGroup>();
    // Comes after the canvas group is found, because Show does nothing without one.
    Disappear();
}

void AbstractExtraButtonWindow::Show(bool isShown) {
    if (!_canvasGroup) return;
    _canvasGroup->Alpha = isShown ? 1.0f : 0.0f;
    _canvasGroup->BlocksPointers = isShown;
}

void AbstractExtraButtonRouter::Init() {
    const Ref<ItemController> registry = ItemController::Instance();
    const Ref<MoveGrabbed> moveTool = registry->GetGrabbed<MoveGrabbed>();
    Window()->Clicked.Add(this, &AbstractExtraButtonRouter::OnClick);
    moveTool->StartMoved.Add(this, &AbstractExtraButtonRouter::OnStartTake);
    moveTool->StopMoved.Add(this, &AbstractExtraButtonRouter::OnStopTake);
    registry->BeforeRemoved.Add(this, &AbstractExtraButtonRouter::OnRemove);
    UpdateController::Instance()->Add(this, &AbstractExtraButtonRouter::OnUpdate);
}

bool AbstractExtraButtonRouter::HasEntityParameters(const EntityParameters& entityParameters) const {
    return entityParameters.Has(_key);
}

void AbstractExtraButtonRouter::OnClick() {
    if (_lastEntity) OnPressButton();
}

void AbstractExtraButtonRouter::OnPressButton() {
    if (const auto parameters = _lastEntity->Get<EntityParameters>()) parameters->Press(_key);
}

void AbstractExtraButtonRouter::OnStartTake(Ref<PhysicalEntity2D> entity) {
    const Ref<EntityParameters> parameters = entity ? entity->Get<EntityParameters>() : nullptr;
    if (!parameters || !HasEntityParameters(*parameters)) return;
    _lastEntity = entity;
    _isTaken = true;
    _lastTime = 0.0f;
}

void AbstractExtraButtonRouter::OnStopTake() {
    // OnUpdate calls this in each frame without an entity, so WasSet is what keeps the window from
    // being hidden over and over.
    if (_lastEntity.WasSet()) Window()->Disappear();
    _lastEntity = nullptr;
    _isTaken = false;
}

void AbstractExtraButtonRouter::OnUpdate() {
    if (_isTaken) _lastTime += Time::Delta();
    // With frames of 0.1 s the timer reads 0.1, then 0.2, and the second frame shows the button.
    // Clearing the flag makes that happen once per take.
    if (_isTaken && _lastTime > kAppearDelay) {
        Window()->Appear();
        _isTaken = false;
    }
    // The key needs a held entity but not a visible button, and is read before a lift in the same
    // frame drops the entity.
    if (Input::KeyPressed(engine::Key::U)) OnClick();
    // An entity can also go without a word from the registry: a limb, or everything when the room is cleared.
    if (!_lastEntity || HasFirstPointerLifted()) OnStopTake();
}

ExtraActivateButtonRouter::ExtraActivateButtonRouter() : AbstractExtraButtonRouter(ParamKey::kActivate) {}

Ref<AbstractExtraButtonWindow> ExtraActivateButtonRouter::Window() const {
    return UiController::Instance()->GetWindow<ExtraActivateButtonWindow>();
}

ExtraFreezeButtonRouter::ExtraFreezeButtonRouter() : AbstractExtraButtonRouter(ParamKey::kFreeze) {}

Ref<AbstractExtraButtonWindow> ExtraFreezeButtonRouter::Window() const {
    return UiController::Instance()->GetWindow<ExtraFreezeButtonWindow>();
}
