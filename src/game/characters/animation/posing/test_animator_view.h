#pragma once

#include <optional>
#include <vector>

#include "game/prelude.h"

// An experiment: a figure of six limbs that falls and swings without the physics engine. The body stays where it is;
// each other limb keeps to a band of distances and angles about an anchor on it, and can be dragged.
class TestAnimatorView : public Component {
public:
    // In the order of the limb indexes.
    Ref<SceneObject> body, head, frontHand, backHand, frontLeg, backLeg;
    float gravity = 9.81f;
    // Multiplies each velocity once a frame.
    float airResistance = 0.98f;
    bool enableRagdoll = true;
    engine::LayerMask bodyPartLayer = engine::LayerMask::All();
    bool showDebugLines = true;
    bool showJoints = true;
    // These four are not read.
    bool enableIK = true;
    float groundFriction = 0.9f;
    int ikIterations = 10;
    float ikAccuracy = 0.001f;

    void ResetToInitialPose();
    void SetRagdollEnabled(bool enabled);
    void SetIKEnabled(bool enabled) { enableIK = enabled; }
    void SetGravity(float newGravity) { gravity = newGravity; }
    void SetAirResistance(float newResistance) { airResistance = newResistance; }

    // An index out of range is ignored or gives zero, and nothing moves the body, whose index is 0.
    void ApplyForce(int limbIndex, Vec2 force);
    void ApplyForceToAll(Vec2 force);
    Vec2 GetLimbPosition(int limbIndex) const;
    Vec2 GetLimbVelocity(int limbIndex) const;
    void SetLimbPosition(int limbIndex, Vec2 position);
    void SetLimbVelocity(int limbIndex, Vec2 velocity);

    void OnStart() override;
    void OnDrawGizmos() override;

private:
    struct RagdollJoint {
        // From the body.
        Vec2 anchorPoint;
        // The share of its first distance from the anchor by which the limb may come nearer or go farther.
        float slack;
        // Either way from its first direction.
        float maxAngle;
        float springForce;
    };

    struct RagdollLimb {
        Ref<SceneObject> transform;
        float mass;
        RagdollJoint joint;
        Vec2 originalPosition{};
        float originalRotation = 0.0f;
        Vec2 position{};
        Vec2 velocity{};
    };

    void OnFrame() override;

    bool IsHanging(int limbIndex) const { return limbIndex >= 1 && limbIndex <= std::ssize(_limbs); }
    Vec2 AnchorOf(const RagdollLimb& limb) const { return _bodyPosition + limb.joint.anchorPoint; }
    Vec2 RestOffsetOf(const RagdollLimb& limb) const { return limb.originalPosition - AnchorOf(limb); }
    float SwingOf(const RagdollLimb& limb) const;
    void HandlePointer();
    void Integrate(RagdollLimb& limb) const;
    void Constrain(RagdollLimb& limb) const;

    Vec2 _bodyPosition{};
    // All but the body.
    std::vector<RagdollLimb> _limbs;
    std::optional<std::size_t> _draggedLimb;
    Vec2 _dragOffset{};
};
