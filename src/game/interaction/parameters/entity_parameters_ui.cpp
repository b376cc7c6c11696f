/*
 * Opens a panel of parameter rows beside an item on a double tap, and then keeps it in place or
 * closes it. Each frame looks at the first touch; two taps close in time and place lead to
 * TryOpenAt, which checks the entity, the selected tool and the motion before it fills and then
 * places the panel. While the panel is open, each frame also checks the entity, the camera and the
 * size of the surrounding area. Every refresh throws the rows away and builds them again from the
 * entity's parameters.
 */
#include "game/interaction/parameters/entity_parameters_ui.h"

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "game/effects/sound/sound_manager.h"
#include "game/entities/core/physical_entity_2d.h"
#include "game/entities/parameters/entity_parameters.h"
#include "game/interaction/camera/camera_controls.h"
#include "game/interaction/grab/picking.h"
#include "game/interaction/input/ui_input_gate.h"
#include "game/interaction/parameters/parameter_rows.h"
#include "game/interaction/spawning/item_gameplay.h"
#include "game/interaction/tools/tool_ui_window.h"
#include "game/shell/ui_controller.h"

using namespace Game::Core;

namespace {

// Compared with downward speed only: a vertical velocity of -0.5 counts as settled, -1.5 as
// falling.
constexpr float kFallingSpeed = 1.0f;
// The square of 0.00001 units, so that rounding noise does not count as a move.
constexpr float kCameraMovedSquared = 1e-10f;

// What a grab would take, so that the panel is about the item that the player sees.
Ref<PhysicalEntity2D> EntityAt(Vec2 point, engine::LayerMask mask) {
    Ref<engine::Collider> collider = PickCollider(point, mask);
    // A ray of zero length tests just the point, as a fallback when the picking finds nothing.
    if (!collider) collider = engine::physics::Raycast(point, {}, 0.0f, {.Mask = mask}).Collider;
    return collider ? collider->GetInParent<PhysicalEntity2D>() : nullptr;
}

bool IsMoveToolSelected() {
    const Ref<UiController> windows = UiController::TryInstance();
    const Ref<ToolUiWindow> tools = windows ? windows->GetWindow<ToolUiWindow>() : nullptr;
    return tools && tools->CurrentMode() == ToolModeType::Move;
}

// Prefers the assigned Body to one on the same object. With neither there is no velocity, and
// IsSettled takes it as zero.
std::optional<float> TryGetVelocityY(const PhysicalEntity2D& target) {
    const Ref<engine::RigidBody> body = target.Body ? target.Body : target.Get<engine::RigidBody>();
    return body ? std::optional(body->Velocity().y) : std::nullopt;
}

// An item that rises also counts as settled, while a SpawnCooldown that still blocks rules it out
// at whatever speed.
bool IsSettled(const PhysicalEntity2D& target) {
    const Ref<SpawnCooldown> cooldown = target.Get<SpawnCooldown>();
    return TryGetVelocityY(target).value_or(0.0f) >= -kFallingSpeed && !(cooldown && cooldown->IsBlocked());
}

void Play(Ref<Game::Audio::SoundProfile> sound) {
    if (const auto sounds = Game::Audio::SoundManager::Instance()) sounds->Play2D(sound);
}

template <typename Row>
Row& AddRow(const engine::Template& kind, SceneObject& parent, const EntityParam& param, EntityParameters& owner) {
    Row& row = *kind.Instantiate({.Parent = parent}).Get<Row>();
    // So that scripts find a row by its parameter: "flip H Row".
    row.Object().Name = param.name + " Row";
    // The row reads these fields in its OnStart, so they have to be filled in right after it is
    // made.
    row.parameterName = param.name;
    row.sprite = param.sprite;
    row.entityParameters = owner;
    return row;
}

}  // namespace

void EntityParametersUI::OnCreate() {
    if (!cam) cam = engine::Camera::Main();
    if (!canvas) canvas = GetInParent<ui::Canvas>();
    if (!animator) animator = Get<engine::Animator>();
    if (!panel) Log::Warning("{}: EntityParametersUI: panel is not assigned.", Name());
}

void EntityParametersUI::OnFrame() {
    HandleTouch();
    if (!hasOpened) return;
    if (!entity || HasCameraMoved()) {
        ClosePanel();
    } else if (_placement && panel && panel->ParentBox()->Size() != _placement->areaSize) {
        // A resize moves the point on the canvas and changes the room there is beside it.
        PositionPanelAtWorld(_placement->worldPos, _placement->offsetPixels);
    }
}

bool EntityParametersUI::HasCameraMoved() const {
    if (!canvas || canvas->Mode == ui::CanvasMode::Overlay || !cam) return false;
    return engine::LengthSquared(cam->Position() - cameraPos) >= kCameraMovedSquared;
}

void EntityParametersUI::HandleTouch() {
    if (UIInputGateSafe::touchCount() == 0) return;
    const engine::Touch& touch = UIInputGateSafe::GetTouch(0);
    // A tap counts when the finger lifts, at the place where it lifts.
    if (touch.Phase == engine::TouchPhase::Ended && !touch.IsMadeUp) HandleTap(touch.Position);
}

void EntityParametersUI::HandleMouse() {
    if (UIInputGateSafe::GetMouseButtonDown(0)) HandleTap(UIInputGateSafe::mousePosition());
}

void EntityParametersUI::HandleTap(Vec2 screenPos) {
    // Both limits must hold. With the defaults, a tap 0.2 seconds later and 20 pixels away is the
    // second one; a tap 0.4 seconds later becomes a new first one.
    const bool isSecond = _firstTap && Time::Real() - _firstTap->time <= doubleClickMaxDelay &&
                          engine::Distance(screenPos, _firstTap->position) <= doubleClickMaxMove;
    if (isSecond) {
        // Cleared so that a third quick tap starts a new pair instead of opening the panel again.
        _firstTap.reset();
        TryOpenAt(screenPos);
    } else {
        _firstTap = {Time::Real(), screenPos};
    }
}

void EntityParametersUI::TryOpenAt(Vec2 screenPos) {
    if (!cam) cam = engine::Camera::Main();
    const Vec2 point = cam ? cam->ScreenToWorld(screenPos) : screenPos;
    const Ref<PhysicalEntity2D> tapped = EntityAt(point, pickMask);
    // All of this is checked before entity changes, so a refused tap leaves an open panel with the
    // item it shows.
    if (!tapped || !tapped->Get<EntityParameters>() || !IsMoveToolSelected() || !IsSettled(*tapped)) return;

    entity = tapped;
    // Filling comes before placing, because the rows decide the panel's height and the clamping
    // depends on it.
    OpenPanel(tapped->Object());
    PositionPanelAtWorld(point, screenOffset);
}

void EntityParametersUI::PositionPanelAtWorld(Vec2 worldPos, Vec2 offsetPixels) {
    if (!panel || !canvas) return;
    // With the anchor at the centre, AnchoredPosition is an offset from the middle of the area, as
    // the sums below expect.
    panel->Place(ui::kCenter, {}, panel->Size());
    const ui::Box& area = *panel->ParentBox();
    // Stored before the conversion that may fail, so that OnFrame does not try again every frame
    // for the same size.
    _placement = {worldPos, offsetPixels, area.Size()};
    const std::optional<Vec2> local =
        area.ScreenToLocal((cam ? cam->WorldToScreen(worldPos) : worldPos) + offsetPixels);
    if (!local) return;

    const Vec2 point = *local - area.LocalRect().Center();
    // In an area 800 wide the right edge is at 400. With a panel 300 wide and a gap of 10, a point
    // at 50 fits, as it reaches 360. A point at 200 would reach 510, so the panel goes left, with
    // its centre at 200 - 160 = 40.
    const bool fitsRight = point.x + sideGap + panel->Width() <= area.Width() / 2;
    const Vec2 aside = (fitsRight ? engine::kRight : engine::kLeft) * (sideGap + panel->Width() / 2);
    panel->AnchoredPosition = ClampAnchoredToCanvas(*panel, area, point + aside);
}

Vec2 EntityParametersUI::ClampAnchoredToCanvas(const ui::Box& panel, const ui::Box& canvasRect, Vec2 desiredAnchored) {
    const Vec2 half = canvasRect.Size() * 0.5f;
    const engine::Rect own = panel.LocalRect();
    // The rectangle holds the positions that keep the whole panel inside. For a canvas 800 wide
    // and a panel from -150 to 150, x may run from -250 to 250, so 300 becomes 250.
    return engine::Rect{-half - own.Min, half - own.Max}.ClosestPoint(desiredAnchored);
}

void EntityParametersUI::OpenPanel(const SceneObject& target) {
    if (animator) animator->SetTrigger("Open");
    hasOpened = true;
    if (cam) {
        cameraPos = cam->Position();
        // A finger that trembles on a locked block pans a little, and the glide would close the panel at once.
        if (const Ref<CameraControls> controls = cam->Get<CameraControls>()) controls->StopGliding();
    }
    Play(openSound);
    RefreshPanelContent(target);
}

// The entity stays set, but RefreshPanelIfOpen ignores it once hasOpened is false.
void EntityParametersUI::ClosePanel() {
    if (animator) animator->SetTrigger("Close");
    hasOpened = false;
    Play(closeSound);
}

void EntityParametersUI::RefreshPanelIfOpen(Ref<PhysicalEntity2D> targetEntity) {
    if (hasOpened && entity && entity == targetEntity) RefreshPanelContent(entity->Object());
}

void EntityParametersUI::RefreshPanelContent(const SceneObject& target) {
    for (const Ref<SceneObject>& row : content->Object().Children()) {
        // The destroyed row only goes at the end of the frame, so it is hidden now to keep it out
        // of the height measured below.
        row->SetActive(false);
        engine::Destroy(row);
    }
    // The target must carry EntityParameters. TryOpenAt checks that; any other caller of OpenPanel
    // has to see to it.
    EntityParameters& parameters = *target.Get<EntityParameters>();
    for (const EntityParam& param : parameters.parameters) {
        param.type == EntityParamType::Slider ? CreateParameterSlider(param, parameters)
                                              : CreateParameterButton(param, parameters);
    }
    FitPanelToRows();
    ScrollToTop();
    StartRoutine(ScrollToTopNextFrame());
}

void EntityParametersUI::CreateParameterButton(const EntityParam& param, EntityParameters& entityParameters) {
    AddRow<ParameterButton>(*parameterButton, content->Object(), param, entityParameters);
}

void EntityParametersUI::CreateParameterSlider(const EntityParam& param, EntityParameters& entityParameters) {
    auto& row = AddRow<ParameterSlider>(*parameterSlider, content->Object(), param, entityParameters);
    row.value = param.value;
    row.minValue = param.range.x;
    row.maxValue = param.range.y;
}

void EntityParametersUI::FitPanelToRows() {
    if (!panel) return;
    // Without this the content would still have its height from before the rows changed.
    ui::UpdateCanvases();
    // What the panel needs around the scrolled area. A panel of 400 with a view of 340 has a frame
    // of 60, so rows of 500 ask for 560; if the parent is only 480 high, the panel gets 480 and
    // the rest is scrolled.
    const float frame = panel->Height() - content->ParentBox()->Height();
    panel->SetSize(ui::kVertical, std::min(content->Height() + frame, panel->ParentBox()->Height()));
}

void EntityParametersUI::ScrollToTop() {
    // The layout has to be current first, because the start of the scroll depends on the content's
    // size.
    ui::UpdateCanvases();
    if (const auto scrollView = content->GetInParent<ui::ScrollView>()) scrollView->ScrollToStart();
}

// The rows only get their texts in their first frame.
Routine EntityParametersUI::ScrollToTopNextFrame() {
    co_await engine::NextFrame();
    ScrollToTop();
}
