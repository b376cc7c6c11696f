#pragma once

#include <vector>

#include "game/prelude.h"

namespace engine {
class RigidBody;
}

namespace Game::Audio {
class SoundProfile;
}

namespace Game::Core {

class Health;

struct BreakableTransportPart {
    // The share of the vehicle's hit points, from 0 to 1, at or below which the part comes off.
    float HpThresholdPercent = 0.0f;
    Ref<SceneObject> PartObject{};
    bool IsBroken = false;
};

// Throws parts off a vehicle as its health falls. Until then a part takes no damage; afterwards it is an entity of its
// own.
class TransportDamageShedder : public Component {
public:
    std::vector<BreakableTransportPart> breakableParts;
    // Each from its minimum to its maximum.
    Vec2 DetachHorizontalImpulseRange{-2.0f, 2.0f};
    Vec2 DetachVerticalImpulseRange{2.0f, 5.0f};
    Vec2 DetachTorqueRange{-5.0f, 5.0f};
    Ref<Audio::SoundProfile> DetachSound;

    bool IsConnectedViaJoint(const SceneObject& obj) const;
    void BreakOffPart(BreakableTransportPart& part);

    void OnStart() override;

private:
    void OnHealthDamaged(float remainingHp);
    std::vector<Ref<engine::Joint>> JointsOf(const SceneObject& part) const;
    void LetFallThroughVehicle(const SceneObject& part) const;
    void Throw(engine::RigidBody& body) const;

    Ref<Health> _health;
    std::vector<Ref<engine::Collider>> _allInitialColliders;
};

}  // namespace Game::Core
