#pragma once

#include "game/weapons/blades/tool_trigger.h"

// The cutting part of a blade. It begins and ends the tool's penetration, wounds each limb that it enters, and measures
// how deep it is. Disabled, it still wounds, but measures nothing.
class BladeDepthTrigger2D : public ToolTrigger {
public:
    int samplesPerAxis = 24;
    bool logDepth = false;
    float lastOverlapArea = 0.0f;
    float lastBladeArea = 0.0f;

    // The collider on a character's root is never a target; its limbs are.
    static bool IsCollisionAllowed(Ref<engine::Collider> other);
    // At most once for as long as the blade stays in that collider.
    void TryDealPenetrationDamage(Ref<engine::Collider> other);

    void OnDisable() override;
    void OnTriggerBegin(Ref<engine::Collider> other) override;
    void OnTriggerStay(Ref<engine::Collider> other) override;
    void OnTriggerEnd(Ref<engine::Collider> other) override;

private:
    void OnPhysicsStep() override;
    void OnFrame() override { HideMaskedEffects(); }
    void MeasureDepth();
    Routine WaitJointThenExtract();

    std::vector<Ref<engine::Collider>> _damagedOnEnter;
    engine::RoutineHandle _extractRoutine;
};
