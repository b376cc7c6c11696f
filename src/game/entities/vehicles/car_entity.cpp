/*
 * Drives the wheel motors from the horizontal input and pairs each wheel with its joint. OnCreate
 * switches off the impact damage of those wheels, and OnUpdate restores it once the joint is gone.
 */
#include "game/entities/vehicles/car_entity.h"

#include "engine/physics/joint.h"

namespace Game::Core {
namespace {

constexpr float kPedalDeadZone = 0.01f;
constexpr float kSmallestBrakeTorque = 0.01f;

}  // namespace

void CarEntity::OnCreate() {
    TransportEntity::OnCreate();
    for (const auto& joint : wheels) {
        if (!joint) continue;
        // The joint may sit on the hull or on the wheel; on the hull, the wheel is the connected
        // body.
        const bool sitsOnHull = &joint->Object() == &Object() && joint->ConnectedBody();
        const auto wheel = (sitsOnHull ? joint->ConnectedBody()->Object() : joint->Object()).Get<PhysicalEntity2D>();
        if (!wheel) continue;
        wheel->DealsCollisionDamage = false;
        _trackedWheels.push_back({joint, wheel});
    }
}

void CarEntity::OnUpdate() {
    TransportEntity::OnUpdate();
    for (const WheelData& wheel : _trackedWheels) {
        // Must precede the erasing below, which drops the link to the wheel.
        if (!wheel.joint && wheel.phys) wheel.phys->DealsCollisionDamage = true;
    }
    std::erase_if(_trackedWheels, [](const WheelData& wheel) { return !wheel.joint; });
}

void CarEntity::ApplyInput(Vec2 direction) {
    const bool isPedalDown = std::abs(direction.x) > kPedalDeadZone;
    for (const auto& joint : wheels) {
        if (!joint) continue;
        joint->Motor.Speed = isPedalDown ? maxSpeed * -direction.x : 0.0f;
        // With the pedal released, the motor aims for speed 0 with the coasting torque and so acts
        // as a brake.
        joint->Motor.MaxTorque = isPedalDown ? motorTorque : coastBrakeTorque;
        joint->UseMotor = isPedalDown || coastBrakeTorque > kSmallestBrakeTorque;
    }
}

}  // namespace Game::Core
