#include "game/interaction/recorder/suspended_physics.h"

#include "game/characters/ragdoll/humonoid_controller.h"
#include "game/characters/ragdoll/ragdoll_balance.h"

using engine::BodyType;
using engine::RigidBody;

namespace {

// It died or fell asleep during the playback, and will not switch its drives off a second time.
bool HasGoneLimp(const RagdollBalance& balance) {
    const Ref<HumonoidController> character = balance.GetInParent<HumonoidController>();
    return character && !character->IsWorking();
}

}  // namespace

// A body that is kinematic already is not remembered: it may be a ghost, which gets its real type when it is placed.
void SuspendedPhysics::MakeKinematic(RigidBody& body) {
    if (body.Type() != BodyType::Kinematic) {
        _originalBodyTypes.try_emplace(body, body.Type());
        body.SetType(BodyType::Kinematic);
    }
    if (body.Velocity() != Vec2{}) body.SetVelocity({});
    if (body.AngularVelocity() != 0.0f) body.SetAngularVelocity(0.0f);
}

void SuspendedPhysics::Resume(RigidBody& body) { body.SetType(OriginalType(body)); }

BodyType SuspendedPhysics::OriginalType(RigidBody& body) {
    return _originalBodyTypes.try_emplace(body, body.Type()).first->second;
}

void SuspendedPhysics::RestoreBodies() {
    for (const auto& [body, type] : _originalBodyTypes) {
        if (body) body->SetType(type);
    }
    _originalBodyTypes.clear();
}

void SuspendedPhysics::StopBalances() {
    RagdollBalance::SetBlockRagdollBalance(true);
    engine::Scene::Current().VisitByClass<RagdollBalance>(Inactive::Include, [this](Ref<RagdollBalance> balance) {
        _ragdollBalanceStates.try_emplace(balance, balance->IsEnabled());
        balance->SetEnabled(false);
        return true;
    });
}

void SuspendedPhysics::RestoreBalances() {
    RagdollBalance::SetBlockRagdollBalance(false);
    for (const auto& balance : engine::FindAll<RagdollBalance>(Inactive::Include)) {
        const auto state = _ragdollBalanceStates.find(balance);
        if (state != _ragdollBalanceStates.end()) balance->SetEnabled(state->second && !HasGoneLimp(*balance));
    }
    _ragdollBalanceStates.clear();
}
