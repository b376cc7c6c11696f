#pragma once

#include <optional>
#include <vector>

#include "engine/physics/queries.h"
#include "game/prelude.h"

class CharacterView;

// Looks for something to stand on under a character's limbs, and keeps a record of its last looks for the gizmos.
// It allocates nothing once its buffers have grown.
class GroundProbe {
public:
    // A limp character is ground too, whatever the slope of its limbs.
    engine::LayerMask groundLayers = engine::LayerMask::All();
    float groundProbeDistance = 0.2f;
    float groundMinUpNormal = 0.1f;
    // Ground lies below both the torso and the probed limb; this raises that limit.
    float bodyBelowBias = 0.0f;

    // Starts a round of probes for a character whose torso is at that height.
    void Begin(Ref<CharacterView> owner, float bodyY);
    bool FindsGroundUnder(const engine::Collider& limb);
    void DrawGizmos() const;

private:
    struct GroundGizmo {
        Vec2 origin;
        float distance;
        float limitY;
        std::optional<Vec2> hitPoint;
    };

    std::optional<Vec2> CastForGround(const engine::Collider& limb, float distance, float limitY);
    std::optional<Vec2> FindTouchedGround(const engine::Collider& limb, float limitY);
    bool IsOtherLimpCharacter(const engine::Collider& collider) const;

    Ref<CharacterView> _ownerCharacterView;
    float _bodyY = 0.0f;
    std::vector<GroundGizmo> _groundGizmos;
    std::vector<engine::physics::Hit> _castHits;
    std::vector<Ref<engine::Collider>> _overlap;
};
