#pragma once

#include <vector>

#include "game/prelude.h"

class ToolEntity;

// Base of the triggers on a tool's children. It keeps the colliders that the trigger is working on.
class ToolTrigger : public Component {
public:
    // Its own collider and the tool above it, where the template leaves them empty.
    Ref<engine::Collider> trigger;
    Ref<ToolEntity> toolEntity;

    void OnCreate() override;

protected:
    // The tool cuts that material, is fast enough, and has no objection of its own.
    bool ToolAccepts(Ref<engine::Collider> other) const;
    void Track(Ref<engine::Collider> other);
    // False when it was not being tracked. Destroyed colliders go too.
    bool Untrack(Ref<engine::Collider> other);
    // Lets the tool collide again with all that is tracked, and forgets it.
    void RestoreContacts();
    // An effect that is kept inside a mask has none on a trigger.
    void HideMaskedEffects() const;

    std::vector<Ref<engine::Collider>> _active;
};

// A tool's trigger that grows with the tool's speed, so that it stays ahead of a fast blade.
class GrowingToolTrigger : public ToolTrigger {
public:
    // The speeds at which it is fully grown.
    float velocityForMaxScale = 20.0f;
    float angularSpeedForMaxScale = 360.0f;
    float minScaleFactor = 1.0f;
    float maxScaleFactor = 2.0f;
    float scaleLerpSpeed = 12.0f;
    Vec2 axisScaleStrength{1.0f, 1.0f};

    void OnCreate() override;

protected:
    // One physics step toward the size that these speeds ask for.
    void Grow(float linearSpeed, float angularSpeed);
    void Shrink();

    Vec2 _baseScale{1.0f, 1.0f};

private:
    float _scaleFactor = 1.0f;
};
