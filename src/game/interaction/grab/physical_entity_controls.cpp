/*
 * Each frame the touches are handled by their number: one finger picks or drags, several can turn
 * the body or pass the hold on, and none ends it. The holding and the turning finger are
 * remembered by id. Following a finger only writes the wanted point, _desiredTargetWorld, which
 * Drag later reads to move the joint. The current tool is updated last, after the touches and the
 * crosshair.
 */
#include "game/interaction/grab/physical_entity_controls.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/entities/core/physical_entity_2d.h"
#include "game/interaction/grab/crosshair_view.h"
#include "game/interaction/input/ui_input_gate.h"
#include "game/interaction/items/item_controller.h"

using engine::Constraints;
using engine::Touch;
using engine::TouchPhase;

namespace {

// A finger that takes over goes through the end of the force ramp again.
constexpr float kTakeOverRampSeconds = 0.04f;

}  // namespace

Ref<IGrabbed> PhysicalEntityControls::Grabbed() {
    const Ref<ItemController> registry = ItemController::Instance();
    return registry ? registry->Grabbed() : nullptr;
}

void PhysicalEntityControls::OnFrame() {
    if (!_cam) _cam = engine::Camera::Main();
    // The drag joint goes like any joint when it breaks, or when the part that it holds comes off its vehicle: the
    // hold ends with it.
    if (HasGrab && (!entity || !_grabbedBody || !_joint)) Release();

    const Touches touches = UIInputGate::touches();
    if (touches.size() == 1) {
        HandleOneTouch(touches.front());
    } else if (HasGrab && touches.empty()) {
        Release();
    } else if (HasGrab) {
        // Without a hold several fingers do nothing here, so a touch can pick only while it is the
        // only one.
        HandleManyTouches(touches);
    }
    _isReleased = touches.empty();

    UpdateCrosshair();
    if (const Ref<IGrabbed> tool = Grabbed()) tool->Update();
}

Vec2 PhysicalEntityControls::WorldPoint(const Touch& touch) const { return _cam->ScreenToWorld(touch.Position); }

void PhysicalEntityControls::HandleOneTouch(const Touch& touch) {
    _worldPos = WorldPoint(touch);
    _setPrimaryFingerId = touch.FingerId;

    if (touch.Phase == TouchPhase::Began) {
        // The holding finger lifted a frame ago, and this is a new one with its id.
        if (HasGrab && touch.FingerId == _primaryFingerId) Release();
        if (!HasGrab) Pick(_worldPos, touch.FingerId);
    }
    if (HasGrab && touch.FingerId != _primaryFingerId) {
        // The holding finger is gone and another is down: it takes the body over if it is near
        // enough, otherwise the hold ends.
        PassOnOrRelease({&touch, 1});
    } else if (HasGrab && !touch.IsLifted()) {
        // A lifted finger leaves the target where it was. The hold itself ends in a later frame,
        // once the touch has left the list.
        _desiredTargetWorld = _worldPos;
    }
    EndGesture();
}

void PhysicalEntityControls::HandleManyTouches(Touches touches) {
    if (!FindTouch(touches, _primaryFingerId)) PassOnOrRelease(touches);
    if (!HasGrab) return;

    // This lookup cannot fail: PassOnOrRelease either made a finger from this list the primary one
    // or released, and a release has returned above.
    const Touch& holding = *FindTouch(touches, _primaryFingerId);
    _desiredTargetWorld = _worldPos = WorldPoint(holding);
    const Touch* turning = FindTurningTouch(touches);
    if (turning && !FollowTurningFinger(*turning)) return;
    // The lifted finger is still in the list, but NearestFreeTouch skips it as the primary one, so
    // only another finger can inherit the hold.
    if (holding.IsLifted()) PassOnOrRelease(touches);
}

const Touch* PhysicalEntityControls::FindTurningTouch(Touches touches) {
    // A finger once chosen is found by its id without asking its distance, so it can circle
    // outside rotationProximityRadius.
    if (const Touch* known = FindTouch(touches, _secondaryFingerId)) return known;
    const Touch* nearest = NearestFreeTouch(touches, rotationProximityRadius);
    if (nearest) _secondaryFingerId = nearest->FingerId;
    return nearest;
}

const Touch* PhysicalEntityControls::NearestFreeTouch(Touches touches, float radius) const {
    const Touch* nearest = nullptr;
    float best = radius;
    for (const Touch& touch : touches) {
        if (touch.FingerId == _primaryFingerId) continue;
        const float distance = DistanceToBody(touch);
        // The first candidate may lie exactly on the radius, later ones must be strictly nearer,
        // so the earlier touch wins a tie. With a radius of 1.5 and distances of 1.5, 1.2 and 1.2
        // the second is returned.
        if (nearest ? distance < best : distance <= best) {
            nearest = &touch;
            best = distance;
        }
    }
    return nearest;
}

float PhysicalEntityControls::DistanceToBody(const Touch& touch) const {
    // The wheel's finger circles at a fixed number of pixels, and means the held body at any zoom.
    if (touch.IsMadeUp) return 0.0f;
    const Vec2 point = WorldPoint(touch);
    // Only one collider of the body's hierarchy is measured; a body without one is measured from
    // its position.
    const Ref<engine::Collider> collider = _grabbedBody->GetInChildren<engine::Collider>();
    return engine::Distance(point, collider ? collider->ClosestPoint(point) : _grabbedBody->Position());
}

void PhysicalEntityControls::PassOnOrRelease(Touches touches) {
    const Touch* heir = NearestFreeTouch(touches, holdProximityRadius);
    // The wheel's finger can turn the body but not hold it, so it cannot inherit.
    if (!heir || heir->IsMadeUp) return Release();
    HoldAt(*entity, WorldPoint(*heir), heir->FingerId);
    // A timer beyond 0.04 is set back to it, a smaller one stays. With the default ramp of 0.08 s
    // and a next frame of 0.02 s, the timer reaches 0.06 and the force three quarters of the way
    // to its maximum.
    _forceRampTimer = std::min(_forceRampTimer, kTakeOverRampSeconds);
}

// False when the finger is too far away to begin.
bool PhysicalEntityControls::FollowTurningFinger(const Touch& touch) {
    // The wheel's finger circles the holding one, which may be far from the body's middle.
    const Vec2 pivot = touch.IsMadeUp ? _worldPos : _grabbedBody->Position();
    const float angle = engine::AngleOf(WorldPoint(touch) - pivot) + rotationOffsetDeg;
    if (_secondFingerActive) {
        // The sweep is the short way round from the starting angle: from 170 to -170 degrees it is
        // 20, not -340.
        Turn(engine::DeltaAngle(_gestureInitialAngleDeg, angle));
    } else if (DistanceToBody(touch) <= rotationProximityRadius) {
        _secondFingerActive = IsRotating = true;
        _rotationStartedThisGesture = false;
        // The first frame only records where the body and the finger stand. Later sweeps are added
        // to this rotation, so the body does not snap to the finger's own angle.
        _gestureInitialRotationDeg = _grabbedBody->Angle();
        _gestureInitialAngleDeg = angle;
    } else {
        return false;
    }

    if (touch.IsLifted()) {
        // The body keeps its angle between two turns; the owner's own constraints come back in
        // HoldAt or Release.
        _grabbedBody->SetConstraints(_grabbedBody->Constraints() | Constraints::FreezeRotation);
        _secondaryFingerId = kNoFinger;
        EndGesture();
    }
    return true;
}

void PhysicalEntityControls::Turn(float sweptDegrees) {
    if (!_rotationStartedThisGesture) {
        // Until the threshold is passed the rotation freeze stays on. After that it is no longer
        // asked, so the finger can turn back through its starting angle.
        if (std::abs(sweptDegrees) < startRotateThresholdDeg) return;
        _rotationStartedThisGesture = true;
        _grabbedBody->SetConstraints(_grabbedBody->Constraints() & ~Constraints::FreezeRotation);
    }
    // The exponential makes the speed independent of the frame rate: at a rotateLerp of 20, a
    // frame of 0.02 s covers about 33% of the remaining angle, as do two frames of 0.01 s.
    const float share = 1.0f - std::exp(-rotateLerp * Time::Delta());
    _grabbedBody->MoveRotation(
        engine::LerpAngle(_grabbedBody->Angle(), _gestureInitialRotationDeg + sweptDegrees, share));
}

void PhysicalEntityControls::EndGesture() { _secondFingerActive = _rotationStartedThisGesture = IsRotating = false; }

void PhysicalEntityControls::UpdateCrosshair() {
    // The hierarchy is searched only when the entity changes. A release counts as a change, since
    // it empties entity.
    if (entity != _crosshairEntity) {
        if (_crosshairView) _crosshairView->TurnOff();
        _crosshairEntity = entity;
        _crosshairView = entity ? entity->GetInChildren<CrosshairView>(Inactive::Include) : nullptr;
        _isCrosshairShown = false;
    }
    if (!_crosshairView || _isCrosshairShown == (HasGrab && IsRotating)) return;
    _isCrosshairShown = !_isCrosshairShown;
    _isCrosshairShown ? _crosshairView->TurnOn() : _crosshairView->TurnOff();
}

void PhysicalEntityControls::HandleMouse() {
    const Vec2 point = _cam->ScreenToWorld(UIInputGate::mousePosition());
    if (UIInputGate::GetMouseButtonDown(0)) Pick(point, kNoFinger);
    if (UIInputGate::GetMouseButton(0) && !_secondFingerActive) _desiredTargetWorld = point;
    if (UIInputGate::GetMouseButtonUp(0) && HasGrab) Release();

    const float wheel = UIInputGate::GetAxis(kWheelAxis);
    if (!_grabbedBody || wheel == 0.0f) return;
    // Turning the object itself works through a rotation freeze, and leaves it on.
    _grabbedBody->Object().SetAngle(_grabbedBody->Angle() - wheel * mouseWheelRotateSpeed * Time::Delta());
}
