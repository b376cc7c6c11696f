#pragma once

#include "game/weapons/blades/tool_trigger.h"

// A zone around a blade in which the tool does not collide with what it can cut, so that it goes in and does not
// bounce off.
class BladeIgnoreTrigger2D : public GrowingToolTrigger {
public:
    bool scaleEnabled = true;

    void OnDisable() override { RestoreContacts(); }
    void OnTriggerBegin(Ref<engine::Collider> other) override;
    void OnTriggerEnd(Ref<engine::Collider> other) override;

private:
    void OnPhysicsStep() override;
    void OnFrame() override { HideMaskedEffects(); }
};
