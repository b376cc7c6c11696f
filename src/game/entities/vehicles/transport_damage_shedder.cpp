/*
 * Breaks parts off a vehicle as its health falls. OnStart readies the attached parts and records
 * the vehicle's colliders; each damage event then compares the remaining share of health with the
 * parts' thresholds. BreakOffPart cuts a part loose, gives it a body and a random throw, and turns
 * it into an entity of its own that ignores the recorded colliders.
 */
#include "game/entities/vehicles/transport_damage_shedder.h"

#include "engine/physics/physics.h"
#include "game/effects/sound/sound_manager.h"
#include "game/entities/core/physical_entity_2d.h"
#include "game/entities/parameters/entity_parameters.h"

namespace Game::Core {
namespace {

float RandomIn(Vec2 range) { return Random::Range(range.x, range.y); }

void RemoveBody(const SceneObject& part) {
    if (const auto entity = part.Get<PhysicalEntity2D>()) {
        entity->RemoveRigidbody();
    } else {
        engine::DestroyComponent(part.Get<engine::RigidBody>());
    }
}

// The usual parameters, so that the player can delete it and so that it goes when it is destroyed.
void MakeIndependent(PhysicalEntity2D& entity) {
    if (!entity.Get<EntityParameters>()) {
        auto& parameters = entity.Object().Add<EntityParameters>();
        parameters.OnReset();
        // The list came after the creation that reads the object: a part of a scaled vehicle keeps its size.
        parameters.InitializeSliders();
        parameters.InitDestroy(entity);
    }
    entity.SetEnabled(true);
}

}  // namespace

void TransportDamageShedder::OnStart() {
    _health = Get<Health>();
    _allInitialColliders = GetAllInChildren<engine::Collider>(Inactive::Include);
    if (_health) _health->OnDamaged.Add(this, &TransportDamageShedder::OnHealthDamaged);

    for (const BreakableTransportPart& part : breakableParts) {
        if (!part.PartObject) continue;
        if (const auto health = part.PartObject->Get<Health>()) health->SetEnabled(false);
        // A child with a body of its own would move apart from the vehicle. A jointed part keeps
        // its body, because the joint acts on it.
        if (!IsConnectedViaJoint(*part.PartObject)) RemoveBody(*part.PartObject);
    }
}

bool TransportDamageShedder::IsConnectedViaJoint(const SceneObject& obj) const { return !JointsOf(obj).empty(); }

// A joint may sit on the part itself or elsewhere on the vehicle with the part as its connected
// body, so both directions are searched.
std::vector<Ref<engine::Joint>> TransportDamageShedder::JointsOf(const SceneObject& part) const {
    auto joints = part.GetAll<engine::Joint>();
    for (const auto& joint : GetAllInChildren<engine::Joint>(Inactive::Include)) {
        const auto connected = joint->ConnectedBody();
        if (connected && &connected->Object() == &part) joints.push_back(joint);
    }
    return joints;
}

void TransportDamageShedder::OnHealthDamaged(float remainingHp) {
    if (_health->maxHP <= 0.0f) return;
    const float share = remainingHp / _health->maxHP;
    for (BreakableTransportPart& part : breakableParts) {
        // With 50 of 200 hit points left the share is 0.25: a part with a threshold of 0.3 comes
        // off, one with 0.2 stays. One heavy hit can throw off several parts.
        if (!part.IsBroken && part.PartObject && part.HpThresholdPercent >= share) BreakOffPart(part);
    }
}

void TransportDamageShedder::BreakOffPart(BreakableTransportPart& part) {
    part.IsBroken = true;
    if (!part.PartObject) return;
    SceneObject& object = *part.PartObject;

    object.SetParent(nullptr);
    for (const auto& joint : JointsOf(object)) engine::DestroyComponent(joint);
    LetFallThroughVehicle(object);

    const auto entity = object.Get<PhysicalEntity2D>();
    // A part without a joint lost its body in OnStart and needs one again before it can be thrown.
    Throw(entity ? *entity->AddRigidbody() : object.GetOrAdd<engine::RigidBody>());
    if (entity) MakeIndependent(*entity);
    if (const auto health = object.Get<Health>()) health->SetEnabled(true);
    if (const auto sound = Audio::SoundManager::Instance()) sound->PlayAt(DetachSound, object.Position());
}

void TransportDamageShedder::LetFallThroughVehicle(const SceneObject& part) const {
    const auto own = part.Get<engine::Collider>();
    if (!own) return;
    own->SetEnabled(true);
    for (const auto& other : _allInitialColliders) {
        if (other && &other->Object() != &part) engine::physics::IgnoreCollision(own, other);
    }
}

void TransportDamageShedder::Throw(engine::RigidBody& body) const {
    body.SetType(engine::BodyType::Dynamic);
    // Both ranges are used directly as a velocity, so the part's mass does not alter the throw;
    // only the torque below is an impulse.
    body.SetVelocity({RandomIn(DetachHorizontalImpulseRange), RandomIn(DetachVerticalImpulseRange)});
    body.SetAngularVelocity(0.0f);
    body.AddTorque(RandomIn(DetachTorqueRange), engine::ForceMode::Impulse);
}

}  // namespace Game::Core
