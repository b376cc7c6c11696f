#pragma once

#include <optional>

#include "game/entities/parameters/entity_parameters.h"

namespace Game::Core {

// The parameters of a limb. Scaling and flipping act on the whole character, everything else on the limb alone.
class RagdollParameters : public EntityParameters {
public:
    // Only decides whether a freeze is logged.
    bool enableRagdollPhysics = true;
    // Not read.
    float ragdollForceMultiplier = 1.0f;
    // The mirrored object that the limbs hang under while the character is upside down.
    Ref<SceneObject> centerTransform;

    // The nearest object at or above the limb that holds more than one limb; else the top of the hierarchy.
    SceneObject& GetRagdollRoot() const;
    // Makes the whole character look left, or right.
    void SetFlippedHorizontally(bool isFlipped) const;

protected:
    void ApplyScale(float v) override;
    void ApplyFlipVertical(float v) override;
    void ApplyFlipHorizontal(float v) override;
    void ApplyFreeze() override;

private:
    using Limbs = std::vector<Ref<RagdollParameters>>;

    float TakeLift(float scale, float height);
    SceneObject& GetOrCreateCenterTransform(SceneObject& root, const Limbs& limbs);
    void MirrorUnderPivot(SceneObject& root, const Limbs& limbs, float direction);
    void ReleaseFromPivot(const Limbs& limbs) const;

    // The greatest lift of the slider's present drag, and when that drag last moved.
    float _dragLift = 0.0f;
    std::optional<float> _lastScaleTime;
};

}  // namespace Game::Core
