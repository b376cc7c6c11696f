#pragma once

#include <optional>
#include <vector>

#include "game/prelude.h"

namespace engine {
class Sprite;
}

// A limb of a posed figure, and the marker that it points at.
struct LimbIKData {
    Ref<SceneObject> limbTransform;
    Ref<SceneObject> targetPoint;
    // Added to the angle of its aim.
    float zOffset = 0.0f;
    // Not read.
    Ref<engine::Sprite> sprineInHierarchy{};
    float additionalRadius = 0.0f;
    // Whether it goes along when the figure moves.
    bool canMoveTowardsTarget = true;
};

// A posing tool: turns each limb of the figure below it toward a marker, and moves the whole figure after a marker
// that is out of reach. It does nothing by itself; call UpdateInRuntime in every frame.
class NoobAnimator : public Component {
public:
    std::vector<LimbIKData> _limbIKData;
    // While off, the limbs only aim.
    bool enableInverseKinematics = true;
    float maxReachDistance = 3.0f;
    float movementSpeed = 2.0f;
    float rotationSpeed = 5.0f;
    // The share of each step of the figure that is taken.
    float movementSmoothness = 0.8f;

    // Appends an entry and a marker for each limb.
    void InitInInspector();
    // Stands the figure at the world's origin.
    void SetStartPosition();
    void UpdateInRuntime() { UpdateRotation(); }
    void UpdateTargetIcons() const {}

    SceneObject& CreateTargetPoint(const SceneObject& limbTransform) const;
    static float GetLimbRadius(const SceneObject& limbTransform);
    static bool IsBodyLimb(const LimbIKData& limb) { return limb.limbTransform && limb.limbTransform->Name == "Body"; }
    static bool IsTargetPointSelected(const LimbIKData& /*targetLimb*/) { return true; }
    // `targetLimb` is the index of the entry whose marker pulls.
    void StartMoveAllLimbsTowardsTarget(std::size_t targetLimb) { _targetLimb = targetLimb; }

private:
    void UpdateRotation();
    void Reach(std::size_t index);
    void MoveAllLimbsTowardsTarget(const LimbIKData& targetLimb) const;

    // Set while the figure moves.
    std::optional<std::size_t> _targetLimb;
};
