#pragma once

#include <functional>
#include <vector>

#include "game/prelude.h"

class RagdollBalance;

namespace engine {
class FixedJoint;
}
namespace Game::Core {
class PhysicalEntity2D;
}

// The grip of a hand that holds a weapon. It pins the weapon to the hand, and while war runs it makes the weapon's own
// colliders triggers; they are solid again when the grip is gone.
class ActiveWeaponPoint : public Component {
public:
    // How often the player has taken hold of the weapon since it was put in the hand.
    int GrabCount = 0;
    // Whether the hand's balance should run.
    bool IsWorking = true;

    void Init(Ref<RagdollBalance> balance);
    Ref<RagdollBalance> Balance() const { return _balance; }
    Ref<Game::Core::PhysicalEntity2D> Weapon() const { return _weapon; }
    bool IsWeaponActive() const { return _weapon.Get() != nullptr; }
    void AddWeapon(Ref<Game::Core::PhysicalEntity2D> weapon);

    // The world angle at which the arm rests.
    void SetAngles(float angle);
    void UpdateAngles() const;
    // Applies IsWorking.
    void UpdateView() const;
    void IncreaseGrabCount() { ++GrabCount; }
    // Tells where the weapon belongs; without a provider it is not pinned.
    void UpdateWeaponPosition(std::function<Vec2()> provider) { _getPosition = std::move(provider); }

    // For a hand that holds with a fixed joint: Wait insists on the anchor for a moment.
    void UpdateConnectedActor(Vec2 anchor);
    Routine Wait();

    void OnDestroy() override { SetPassable(false); }

private:
    void OnPhysicsStep() override;
    void OnFrame() override;

    void SetPassable(bool isPassable) const;

    Ref<RagdollBalance> _balance;
    Ref<Game::Core::PhysicalEntity2D> _weapon;
    std::vector<Ref<engine::Collider>> _solids;
    Ref<engine::FixedJoint> _fixedJoint2D;
    Vec2 _connectedAnchor{};
    float _angle = 0.0f;
    std::function<Vec2()> _getPosition;
};
