#pragma once

#include "game/weapons/blades/tool_trigger.h"

// One trigger that both lets a blade in and measures its depth, and that grows only while the blade is deep. It deals
// no damage.
class BladeTrigger2D : public GrowingToolTrigger {
public:
    int samplesPerAxis = 24;
    bool logOverlapInStay = false;
    bool velocityScaleEnabled = true;
    bool angularScaleEnabled = true;
    // Takes the trigger's growth out of the depth.
    bool ignoreScaleInDepth = true;
    float lastOverlapArea = 0.0f;
    float lastBladeArea = 0.0f;

    void OnDisable() override;
    void OnTriggerBegin(Ref<engine::Collider> other) override;
    void OnTriggerStay(Ref<engine::Collider> other) override;
    void OnTriggerEnd(Ref<engine::Collider> other) override;

private:
    void OnPhysicsStep() override;
    float MeasureDepth();
    bool IsDeep() const;
};
