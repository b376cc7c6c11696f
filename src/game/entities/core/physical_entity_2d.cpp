/*
 * Sets an entity up and keeps its body, hit points and death in step with its material. OnCreate
 * finds the components, applies the material and listens to Health, and only then notes how the
 * body was made, which AddRigidbody uses to rebuild it later. Changes of material or volume go
 * through the same two steps, ApplyMaterialProps and RecomputeHP. Death comes back as an event
 * from Health and ends in the delete command of the entity's parameters.
 */
#include "game/entities/core/physical_entity_2d.h"

#include "engine/core/scope_exit.h"
#include "engine/physics/collider.h"
#include "game/entities/parameters/entity_parameters.h"
#include "game/interaction/grab/physical_entity_controls.h"

namespace Game::Core {
namespace {

constexpr float kSmallestMass = 0.001f;
constexpr float kSmallestHpMultiplier = 0.01f;
constexpr float kWaitSeconds = 0.1f;

}  // namespace

void PhysicalEntity2D::OnCreate() {
    _entityParameters = Get<EntityParameters>();
    if (_entityParameters) _entityParameters->_destroyed = this;
    _physicalEntityControls = engine::Find<PhysicalEntityControls>();
    Body = Get<engine::RigidBody>();
    Col = Get<engine::Collider>();
    if (!Health) Health = Object().GetOrAdd<class Health>();

    ApplyMaterialProps();
    RecomputeHP();
    SubscribeDeath();

    _hadRigidbodyInitially = Body != nullptr;
    if (Body) _originalBodyType = Body->Type();
    constraints = Body ? Body->Constraints() : engine::Constraints::None;
}

void PhysicalEntity2D::OnValidate() {
    if (!Body) Body = Get<engine::RigidBody>();
    if (!Col) Col = Get<engine::Collider>();
    // Only looks for a Health here; OnCreate is what adds a missing one.
    if (!Health) Health = Get<class Health>();
    ApplyMaterialProps();
    RecomputeHP();
}

void PhysicalEntity2D::OnFrame() {
    hitCooldownNow -= Time::Delta();
    OnUpdate();
    // While the entity rests, the cooldown stands still. An IsIdle that answers true with
    // hitCooldownNow above zero would leave later contacts refused until something else wakes it.
    if (IsIdle()) Rest();
}

void PhysicalEntity2D::StartHitCooldown() {
    hitCooldownNow = hitCooldown;
    Wake();
}

void PhysicalEntity2D::Accept(IEntityVisitor& visitor) { visitor.Visit(*this); }

void PhysicalEntity2D::SetMaterial(Ref<MaterialDefinition> mat) {
    Material = mat;
    ApplyMaterialProps();
    RecomputeHP();
}

void PhysicalEntity2D::SetVolume(float vol) {
    Volume = std::max(0.0f, vol);
    ApplyMaterialProps();
    RecomputeHP();
}

void PhysicalEntity2D::ApplyMaterialProps() {
    if (!Body) return;
    Body->SetInterpolation(engine::Interpolation::Interpolate);
    Body->SetCollisionDetection(engine::CollisionDetection::Continuous);
    if (!Material) return;

    Body->SetMaterial({Material->Name + "_mat", Material->Friction, Material->Bounciness});
    // Density 2 and Volume 3 give mass 6; a zero or negative volume still leaves the smallest
    // mass.
    Body->SetMass(std::max(kSmallestMass, Material->Density * std::max(0.0f, Volume)));
    Body->SetAngularDrag(Material->AngularDrag);
    Body->SetLinearDrag(Material->LinearDrag);
}

void PhysicalEntity2D::RecomputeHP() {
    if (!Material || !Health) return;
    const float max = Material->BaseHPPerUnit * std::max(0.0f, Volume) * std::max(kSmallestHpMultiplier, HpMultiplier);
    // A living Health keeps its points and is only capped: 50 of 50 becomes 50 of 200 when the
    // maximum rises to 200. One at zero or below is filled up.
    Health->SetMaxHP(max, !Health->IsAlive());
}

void PhysicalEntity2D::SubscribeDeath() {
    // Removing first keeps each handler subscribed once, however often this runs. A doubled
    // HandleDeath would play the break effects twice.
    Health->OnDeath.Remove(this, &PhysicalEntity2D::HandleDeath);
    Health->OnDeath.Add(this, &PhysicalEntity2D::HandleDeath);
    Health->OnDamaged.Remove(this, &PhysicalEntity2D::HandleDamagedFX);
    Health->OnDamaged.Add(this, &PhysicalEntity2D::HandleDamagedFX);
}

void PhysicalEntity2D::HandleDeath() {
    PlayBreakFX(Position());
    // A part that broke off a vehicle got its parameters after its creation.
    if (!_entityParameters) _entityParameters = Get<EntityParameters>();
    if (Material && _entityParameters) _entityParameters->PressButtonDefault(ParamKey::kDelete, true);
}

void PhysicalEntity2D::SetConstrains(engine::Constraints c) {
    // Kept even without a body, so that AddRigidbody can apply it to the next one.
    constraints = c;
    if (!Body) return;
    Body->SetConstraints(c);
    Body->WakeUp();
}

// At once: a body left for the rest of the frame would stay behind when the figure that it was welded into moves.
void PhysicalEntity2D::RemoveRigidbody() {
    engine::DestroyComponentNow(Body);
    Body = nullptr;
}

Ref<engine::RigidBody> PhysicalEntity2D::AddRigidbody() {
    if (Body) return Body;
    // A body already marked for destruction can still be found, and GetOrAdd would hand it back
    // only for it to vanish soon after.
    if (const auto old = Get<engine::RigidBody>(); old && old->IsMarkedForDestruction()) {
        engine::DestroyComponentNow(old);
    }
    Body = Object().GetOrAdd<engine::RigidBody>();
    // An entity that began without a body gets a free dynamic one, whatever its constraints field
    // says.
    Body->SetType(_hadRigidbodyInitially ? _originalBodyType : engine::BodyType::Dynamic);
    Body->SetConstraints(_hadRigidbodyInitially ? constraints : engine::Constraints::None);
    ApplyMaterialProps();
    return Body;
}

void PhysicalEntity2D::ApplyKnockback(Vec2 direction, float force, const std::optional<Vec2>& point) {
    if (!Body || !Body->Object().IsActive()) return;
    Body->AddForceAt(engine::Normalized(direction) * force, point.value_or(Position()), engine::ForceMode::Impulse);
}

bool PhysicalEntity2D::IsHitByHand() const {
    return _physicalEntityControls && _physicalEntityControls->entity.Get() == this;
}

void PhysicalEntity2D::DisableDamageAfterHit() {
    // The marker is armed only from 0: -1 waits for a contact, HandleImpact makes it 1, and
    // EnableDamage returns it to 0.
    if (_ignoreValue == 0) _ignoreValue = -1;
}

void PhysicalEntity2D::Wait() { StartRoutine(WaitRoutine()); }

Routine PhysicalEntity2D::WaitRoutine() {
    IsCooldownEnded = false;
    // Runs when the coroutine's frame goes, so the flag also comes back if the wait is cut short.
    const engine::ScopeExit ended(*this, [this] { IsCooldownEnded = true; });
    co_await engine::Seconds(kWaitSeconds);
}

}  // namespace Game::Core
