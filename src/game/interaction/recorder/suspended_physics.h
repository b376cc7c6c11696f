#pragma once

#include <map>
#include <unordered_map>

#include "engine/physics/rigid_body.h"
#include "game/prelude.h"

class RagdollBalance;

// Takes bodies and balance drives away from the simulation for a playback, and remembers how to give them back.
class SuspendedPhysics {
public:
    void MakeKinematic(engine::RigidBody& body);
    // Gives one body its own type for as long as nothing makes it kinematic again.
    void Resume(engine::RigidBody& body);
    engine::BodyType OriginalType(engine::RigidBody& body);
    void RestoreBodies();

    void StopBalances();
    void RestoreBalances();

private:
    std::map<Ref<engine::RigidBody>, engine::BodyType> _originalBodyTypes;
    std::unordered_map<Ref<RagdollBalance>, bool> _ragdollBalanceStates;
};
