#pragma once

#include <string>

#include "game/weapons/blades/tool_entity.h"

class RagdollBalance;

namespace engine {
class Animator;
}

// A tool that injects once in its life, when it sticks in its target, and pierces nothing afterwards. Each kind adds
// its effect to OnInjectStart.
class SyringeEntity2D : public ToolEntity {
public:
    // The first one at or below the syringe when left empty.
    Ref<engine::Animator> animator;
    std::string injectTriggerName = "Inject";
    // One that spins faster bounces off.
    float maxPenetrationAngularSpeed = 90.0f;

    // What is being injected.
    Ref<PhysicalEntity2D> currentTarget;
    bool injectionConsumed = false;

    bool CanPenetrate(Ref<engine::Collider> other) const override;
    // Plays the animation and spends the syringe. The target may be missing.
    virtual void OnInjectStart(Ref<PhysicalEntity2D> target);
    virtual void OnInjectTick(Ref<PhysicalEntity2D> /*target*/) {}
    virtual void OnInjectEnd(Ref<PhysicalEntity2D> /*target*/) {}
    virtual void PlayInjectAnimation();

    void OnCreate() override;

protected:
    void OnUpdate() override;
    // Of the character that the target belongs to, inactive ones included; none for any other target.
    static std::vector<Ref<RagdollBalance>> LimbsOf(Ref<PhysicalEntity2D> target);
    // For the log.
    static std::string_view NameOrNull(Ref<Component> component);

private:
    ToolState lastState = ToolState::Free;
};
