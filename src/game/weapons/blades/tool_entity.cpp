/*
 * The tool moves from Free to Friction when a blade trigger calls Penetrate, and to Joint when the
 * physics step finds `bladeDepth` at `jointDepth` or more. Friction damps its velocity in each
 * step; the joint then holds it until it breaks or is destroyed. Extracte, called by the triggers
 * or when a character takes the tool, resets the penetration and so permits the next weld.
 * Ordinary impacts are passed to the base class only for materials that the tool is not made for.
 */
#include "game/weapons/blades/tool_entity.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "game/effects/pool/particle_controller.h"
#include "game/effects/sound/sound_manager.h"
#include "game/weapons/blades/tool_extra_damage.h"

using engine::Collider;
using Game::Core::MaterialDefinition;

namespace {

// Both limits are squares, to be compared with squared lengths: a speed of 0.01 and a distance of
// 0.001.
constexpr float kRestingSpeedSquared = 0.0001f;
constexpr float kSamePointDistanceSquared = 0.000001f;

bool MovesFreely(Ref<engine::RigidBody> body) {
    return body && body->IsDynamic() && !HasAny(body->Constraints(), engine::Constraints::FreezePosition);
}

}  // namespace

std::string_view ToolEntity::NameOf(ToolState toolState) {
    constexpr std::string_view kNames[] = {"Free", "Friction", "Joint"};
    // Indexed by the enum's value, so the names must stay in the order of ToolState.
    return kNames[static_cast<int>(toolState)];
}

Vec2 ToolEntity::Velocity() const { return Body ? Body->Velocity() : Vec2(); }

void ToolEntity::OnStart() {
    if (Body) Body->SetCenterOfMass(centerOfMass ? centerOfMass->LocalPosition() : Body->CenterOfMass());
    collider = Get<Collider>();
}

void ToolEntity::OnPhysicsStep() {
    // With a friction of 0.8, a speed of 10 falls to 8, 6.4 and 5.12 over three steps.
    if (state == ToolState::Friction && Body) Body->SetVelocity(Body->Velocity() * friction);
    if (state == ToolState::Joint && _jointImmortalPhase && _joint && HasSettled()) MakeJointBreakable();
    // When CreateJoint refuses, the state stays Friction and the next step tries again. Coming
    // last, a new joint is not tested for having settled until a later step.
    if (state == ToolState::Friction && bladeDepth >= jointDepth) CreateJoint(firstCollision);
}

bool ToolEntity::Cuts(Ref<MaterialDefinition> material) const {
    return material && std::ranges::find(toolMaterials, material) != toolMaterials.end();
}

bool ToolEntity::IsSuitableCollision(Ref<Collider> other) const {
    const auto entity = other ? other->Get<PhysicalEntity2D>() : nullptr;
    if (!entity || !Cuts(entity->Material)) return false;
    // The speed limits hold only for a free tool. Friction soon brings it below them, and its
    // targets must still be accepted then. Either speed is enough: 0.1 linear with 45 angular
    // passes limits of 0.2 and 30.
    if (state != ToolState::Free || !Body) return true;
    return Body->Speed() >= minActivationLinearSpeed || std::abs(Body->AngularVelocity()) >= minActivationAngularSpeed;
}

void ToolEntity::Penetrate(Ref<Collider> other) {
    if (!CanPenetrate(other)) return;
    if (state == ToolState::Free) state = ToolState::Friction;
    // A further call during the same penetration moves the weld's anchor and the current target to
    // the newer collider.
    firstCollision = other;
    _currentTarget = other ? other->GetInParent<PhysicalEntity2D>() : nullptr;
    // The entry point doubles as a mark that sound and particles have been played; it stays set
    // until Extracte.
    if (_lastPenetrationPoint) return;

    const Vec2 entry = other ? other->ClosestPoint(Position()) : Position();
    _lastPenetrationPoint = entry;
    PlaySfx(penetrateSfx, entry);
    SpawnParticles(penetrateParticles, entry, 0.0f, false);
}

void ToolEntity::Extracte(Ref<Collider> /*other*/) {
    // Neither the joint nor `firstCollision` is touched, so a caller that wants the weld gone must
    // remove it separately.
    state = ToolState::Free;
    jointCreatedThisPenetration = false;
    _jointImmortalPhase = false;
    _currentTarget = nullptr;
    _lastPenetrationPoint.reset();
}

void ToolEntity::IgnoreCollision(Ref<Collider> other) const { engine::physics::IgnoreCollision(collider, other, true); }

// A held tool passes through characters until it is let go, its holder above all.
void ToolEntity::UnignoreCollision(Ref<Collider> other) const {
    if (!_isHeld) engine::physics::IgnoreCollision(collider, other, false);
}

bool ToolEntity::HasJoint() const { return static_cast<bool>(_joint); }

void ToolEntity::CreateJoint(Ref<Collider> anchorCollider) {
    // One weld per penetration, and none while held. Both bodies must be dynamic with no
    // constraint on their position.
    if (_isHeld || _joint || jointCreatedThisPenetration || !anchorCollider) return;
    const Ref<engine::RigidBody> target = anchorCollider->AttachedBody();
    if (!MovesFreely(target) || !MovesFreely(Body)) return;

    _joint = Object().Add<engine::FixedJoint>();
    _joint->SetCollidesConnected(jointEnableCollision);
    _joint->SetConnectedBody(target);
    _jointImmortalPhase = true;
    // Has to follow the line that sets the immortal phase, because MakeJointBreakable clears it.
    if (!jointImmortalUntilSlow) MakeJointBreakable();

    state = ToolState::Joint;
    jointCreatedThisPenetration = true;
    PlaySfx(jointCreateSfx, GetJointWorldPoint());
}

bool ToolEntity::HasSettled() const {
    // Unlike the activation test, both speeds must be low. Negative limits count as zero.
    return Body && Body->Speed() <= std::max(0.0f, jointReadyLinearSpeed) &&
           std::abs(Body->AngularVelocity()) <= std::max(0.0f, jointReadyAngularSpeed);
}

void ToolEntity::MakeJointBreakable() {
    // Callers must make sure that the joint exists.
    _joint->BreakForce = jointBreakForce;
    _joint->BreakTorque = jointBreakTorque;
    _jointImmortalPhase = false;
}

void ToolEntity::DestroyJoint() {
    if (!_joint) return;
    engine::DestroyComponent(_joint);
    ComeLoose();
}

void ToolEntity::OnJointBreak(Ref<engine::Joint> joint) {
    // Another joint breaking on the same object leaves the weld as it is.
    if (_joint && joint.Get() == _joint.Get()) ComeLoose();
}

// The penetration itself goes on, so that the tool does not weld again before the blade has come out.
void ToolEntity::ComeLoose() {
    // Read while `_joint` is still set, since the point comes from its anchor; afterwards only the
    // entry point or the tool's position would be left.
    const Vec2 point = GetJointWorldPoint();
    PlaySfx(jointBreakSfx, point);
    SpawnParticles(jointBreakParticles, point, ComputeExtractionAngle(point), jointBreakParticlesRotate);
    _joint = nullptr;
    if (state == ToolState::Joint) state = ToolState::Free;
}

void ToolEntity::SetHeld(bool isHeld) {
    if (_isHeld == isHeld) return;
    _isHeld = isHeld;
    if (!isHeld) return;

    // Removes every fixed joint on the object, not just the one in `_joint`. Letting go does none
    // of this and only clears the flag, so that welding is possible again.
    for (const auto& joint : Object().GetAll<engine::FixedJoint>()) engine::DestroyComponentNow(joint);
    firstCollision = nullptr;
    Extracte();
}

Vec2 ToolEntity::GetJointWorldPoint() const {
    return _joint ? Object().TransformPoint(_joint->Anchor()) : _lastPenetrationPoint.value_or(Position());
}

float ToolEntity::ComputeExtractionAngle(Vec2 referencePoint) const {
    // A moving tool gives its direction of travel. At rest the angle runs from the reference point
    // to the tool: from (2, 1) to (2, 3) it is that of (0, 2). If the two coincide it is 0.
    if (engine::LengthSquared(Velocity()) >= kRestingSpeedSquared) return engine::AngleOf(Velocity());
    const Vec2 away = Position() - referencePoint;
    return engine::LengthSquared(away) >= kSamePointDistanceSquared ? engine::AngleOf(away) : 0.0f;
}

void ToolEntity::PlaySfx(Ref<Game::Audio::SoundProfile> profile, Vec2 position) {
    const auto sounds = Game::Audio::SoundManager::Instance();
    if (profile && sounds) sounds->PlayAt(profile, position, this);
}

void ToolEntity::SpawnParticles(Ref<engine::Template> effect, Vec2 position, float angleDeg, bool rotate) {
    if (!effect) return;
    const Ref<SceneObject> created = ParticleController::Instance()->CreateUnderParent(effect, position, nullptr);
    if (created && rotate) created->SetAngle(angleDeg);
}

// Blood among its hit effects stays on the tool.
void ToolEntity::PlayHitFX(Vec2 point, float rotation, float relVel, Ref<Collider> /*c*/) {
    // Passes the tool's own collider in place of the one it struck.
    PhysicalEntity2D::PlayHitFX(point, rotation, relVel, collider);
}

bool ToolEntity::IsMadeFor(Ref<MaterialDefinition> material) const {
    if (!material) return false;
    if (Cuts(material)) return true;
    const auto extra = Get<ToolExtraDamage>();
    // Without the test for None, a tool with no kind would match each material that names none.
    return extra && extra->toolKind != Game::Core::ExtraToolDamageKind::None &&
           extra->toolKind == material->extraDamageTool;
}

void ToolEntity::HandleImpact(const engine::Contact& c, bool isEnter) {
    // The body comes first, so that a hit on a child collider is traced to the entity beside the
    // body.
    const Ref<Component> other = c.OtherBody ? Ref<Component>(c.OtherBody) : Ref<Component>(c.OtherCollider);
    const auto entity = other ? other->Get<PhysicalEntity2D>() : nullptr;
    if (entity && IsMadeFor(entity->Material)) return;
    PhysicalEntity2D::HandleImpact(c, isEnter);
}
