/*
 * Simulates limbs that hang from a fixed body. OnStart takes the scene's pose as the rest pose,
 * against which distances and swings are measured. Each frame handles the pointer first, then
 * moves and constrains the limbs, and last writes the results to the scene objects. The state
 * lives in _limbs, so a limb object moved directly is put back in the next frame; use
 * SetLimbPosition instead. Public limb indexes start at 1 for the head and map to _limbs[index -
 * 1], as 0 stands for the body.
 */
#include "game/characters/animation/posing/test_animator_view.h"

#include "engine/physics/physics.h"
#include "engine/render/gizmos.h"
#include "game/characters/animation/scene_pointer.h"

namespace {

constexpr float kAnchorGizmoRadius = 0.1f;
constexpr float kLimbGizmoRadius = 0.2f;
// The velocity line shows how far the limb would travel in this time.
constexpr float kVelocityGizmoSeconds = 0.1f;

}  // namespace

void TestAnimatorView::ResetToInitialPose() {
    for (RagdollLimb& limb : _limbs) {
        // The angle needs no reset, because OnFrame derives it from the position and the swing is
        // zero here.
        limb.position = limb.originalPosition;
        limb.velocity = {};
    }
}

void TestAnimatorView::SetRagdollEnabled(bool enabled) {
    enableRagdoll = enabled;
    if (enabled) return;
    // Otherwise the limbs would resume their old motion when the ragdoll is enabled again.
    for (RagdollLimb& limb : _limbs) limb.velocity = {};
}

void TestAnimatorView::ApplyForce(int limbIndex, Vec2 force) {
    // Acts as an impulse, without the frame time: a force of 6 on a leg of mass 3 changes its
    // velocity by 2 at once.
    if (IsHanging(limbIndex)) _limbs[limbIndex - 1].velocity += force / _limbs[limbIndex - 1].mass;
}

void TestAnimatorView::ApplyForceToAll(Vec2 force) {
    // Ends at the first index past the list, so it does nothing before OnStart has filled it.
    for (int index = 1; IsHanging(index); ++index) ApplyForce(index, force);
}

Vec2 TestAnimatorView::GetLimbPosition(int limbIndex) const {
    if (limbIndex == 0) return _bodyPosition;
    return IsHanging(limbIndex) ? _limbs[limbIndex - 1].position : Vec2();
}

Vec2 TestAnimatorView::GetLimbVelocity(int limbIndex) const {
    return IsHanging(limbIndex) ? _limbs[limbIndex - 1].velocity : Vec2();
}

// With the ragdoll on, the next frame brings the limb back within its band; with it off, the
// position stays as set unless a drag constrains the limbs.
void TestAnimatorView::SetLimbPosition(int limbIndex, Vec2 position) {
    if (IsHanging(limbIndex)) _limbs[limbIndex - 1].position = position;
}

void TestAnimatorView::SetLimbVelocity(int limbIndex, Vec2 velocity) {
    if (IsHanging(limbIndex)) _limbs[limbIndex - 1].velocity = velocity;
}

void TestAnimatorView::OnStart() {
    _bodyPosition = body->Position();
    _limbs = {
        {head, 2, {.anchorPoint = {0.0f, 0.5f}, .slack = 0.1f, .maxAngle = 60, .springForce = 100}},
        {frontHand, 1, {.anchorPoint = {0.3f, 0.2f}, .slack = 0.2f, .maxAngle = 120, .springForce = 80}},
        {backHand, 1, {.anchorPoint = {-0.3f, 0.2f}, .slack = 0.2f, .maxAngle = 120, .springForce = 80}},
        {frontLeg, 3, {.anchorPoint = {0.2f, -0.3f}, .slack = 0.1f, .maxAngle = 90, .springForce = 120}},
        {backLeg, 3, {.anchorPoint = {-0.2f, -0.3f}, .slack = 0.1f, .maxAngle = 90, .springForce = 120}},
    };
    for (RagdollLimb& limb : _limbs) {
        limb.originalPosition = limb.position = limb.transform->Position();
        limb.originalRotation = limb.transform->Angle();
    }
}

void TestAnimatorView::OnDrawGizmos() {
    namespace Gizmos = engine::Gizmos;
    for (const RagdollLimb& limb : _limbs) {
        if (showJoints) {
            Gizmos::Line(_bodyPosition, limb.position, engine::kRed);
            Gizmos::WireCircle(AnchorOf(limb), kAnchorGizmoRadius, Gizmos::kYellow);
        }
        if (showDebugLines) {
            Gizmos::WireCircle(limb.position, kLimbGizmoRadius, engine::kGreen);
            Gizmos::Line(limb.position, limb.position + limb.velocity * kVelocityGizmoSeconds, engine::kBlue);
        }
    }
}

void TestAnimatorView::OnFrame() {
    HandlePointer();
    body->SetPosition(_bodyPosition);
    for (RagdollLimb& limb : _limbs) {
        if (enableRagdoll) {
            Integrate(limb);
            Constrain(limb);
        }
        // With the ragdoll off, this alone holds a dragged limb to its band. It applies to all the
        // limbs while one is held.
        if (_draggedLimb) Constrain(limb);
        limb.transform->SetPose(limb.position, limb.originalRotation + SwingOf(limb));
    }
}

// The signed angle about the anchor from the rest offset to the present one; zero in the rest
// pose.
float TestAnimatorView::SwingOf(const RagdollLimb& limb) const {
    return engine::SignedAngle(RestOffsetOf(limb), limb.position - AnchorOf(limb));
}

void TestAnimatorView::HandlePointer() {
    if (!ScenePointer::IsHeld()) return _draggedLimb.reset();

    const Vec2 point = ScenePointer::WorldPoint();
    // The interface blocks only the start of a drag; one already begun continues across it.
    if (ScenePointer::WasPressed() && !ScenePointer::IsOverInterface()) {
        // A ray of zero length tests just the point under the pointer.
        const engine::physics::Hit hit = engine::physics::Raycast(point, {}, 0.0f, {.Mask = bodyPartLayer});
        for (std::size_t i = 0; hit && i < _limbs.size(); ++i) {
            if (_limbs[i].transform.Get() != &hit.Collider->Object()) continue;
            _draggedLimb = i;
            // Keeps the grabbed spot under the pointer; without it the limb's origin would jump
            // there.
            _dragOffset = _limbs[i].position - point;
            break;
        }
    }
    if (_draggedLimb) _limbs[*_draggedLimb].position = point + _dragOffset;
}

void TestAnimatorView::Integrate(RagdollLimb& limb) const {
    limb.velocity = (limb.velocity + engine::kDown * gravity * Time::Delta()) * airResistance;
    // Uses the velocity just updated. From rest, with a gravity of 9.81, a resistance of 0.98 and
    // a frame of 0.02 s, the velocity becomes about 0.192 downward and the limb drops about
    // 0.0038.
    limb.position += limb.velocity * Time::Delta();
}

void TestAnimatorView::Constrain(RagdollLimb& limb) const {
    const RagdollJoint& joint = limb.joint;
    const Vec2 rest = RestOffsetOf(limb);
    const Vec2 offset = limb.position - AnchorOf(limb);
    const float restDistance = engine::Length(rest);
    const float distance =
        engine::Clamp(engine::Length(offset), restDistance * (1.0f - joint.slack), restDistance * (1.0f + joint.slack));
    // Zero inside the band, so the spring acts only on a limb outside it. With a rest distance of
    // 1 and a slack of 0.1, a limb at 1.3 is held to 1.1; the correction of 0.2 toward the anchor,
    // a springForce of 100 and a frame of 0.02 s add 0.4 to the velocity.
    const Vec2 correction = engine::Normalized(offset) * (distance - engine::Length(offset));
    limb.velocity += correction * joint.springForce * Time::Delta();

    // Measured before the position is replaced, since SwingOf reads it. Rebuilding the position
    // from the rest direction then meets both limits at once.
    const float swing = engine::Clamp(SwingOf(limb), -joint.maxAngle, joint.maxAngle);
    limb.position = AnchorOf(limb) + engine::Rotated(engine::Normalized(rest), swing) * distance;
}
