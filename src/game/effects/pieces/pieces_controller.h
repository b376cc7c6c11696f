#pragma once

#include <vector>

#include "game/effects/pool/particle_kinds.h"
#include "game/prelude.h"

class Block;

namespace engine {
class SpriteRenderer;
}

namespace Game::Core {
class MaterialDefinition;
class PhysicalEntity2D;
}  // namespace Game::Core

struct PieceData {
    Ref<Game::Core::PhysicalEntity2D> entity;
    // The directions in which it may be thrown. A minimum above the maximum wraps through 360.
    float minAngle = 0.0f;
    float maxAngle = 0.0f;
    // Its share of the block's stains.
    std::vector<Ref<engine::SpriteRenderer>> assignedMasks{};
};

// The root of the pieces that a block or a limb bursts into. When it is enabled, it lets go of them and throws them;
// the empty root goes after its AutoCleanupTime.
class PiecesController : public Component, public IParticle {
public:
    std::vector<PieceData> pieces;
    // What Init makes the pieces of.
    Ref<Game::Core::MaterialDefinition> material;
    float impulseStrength = 5.0f;

    PiecesController() { MaxParticlesPerType = kPoolSize; }

    static float GetRandomAngle(float min, float max);

    // Gives the pieces the block's size, and its stains under ids derived from the block's.
    void Init(const std::vector<Ref<engine::SpriteRenderer>>& renders, int id, Ref<Block> block);
    // Evenly, and among equals to the nearest piece.
    void DistributeMasksToPieces();

    void OnEnable() override;

private:
    static constexpr int kPoolSize = 500;

    std::vector<Ref<engine::SpriteRenderer>> _masks;
};
