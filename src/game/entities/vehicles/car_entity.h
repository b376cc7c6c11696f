#pragma once

#include <vector>

#include "game/entities/vehicles/transport_entity.h"

namespace engine {
class WheelJoint;
}

namespace Game::Core {

// A vehicle whose pedals drive the motors of its wheels. A wheel hurts nothing by impact until it has come off.
class CarEntity : public TransportEntity {
public:
    std::vector<Ref<engine::WheelJoint>> wheels;
    // Degrees a second.
    float maxSpeed = 1500.0f;
    float motorTorque = 10000.0f;
    float coastBrakeTorque = 500.0f;

    void OnCreate() override;

protected:
    void OnUpdate() override;
    void ApplyInput(Vec2 direction) override;

private:
    struct WheelData {
        Ref<engine::WheelJoint> joint;
        Ref<PhysicalEntity2D> phys;
    };

    std::vector<WheelData> _trackedWheels;
};

}  // namespace Game::Core
