#pragma once

#include <vector>

#include "game/prelude.h"

class Block;

namespace engine {
class SpriteRenderer;
}

namespace Game::Core {
class PhysicalEntity2D;
}

struct PieceData {
    Ref<Game::Core::PhysicalEntity2D> entity;
    // The directions in which it may be thrown. A minimum above the maximum wraps through 360.
    float minAngle = 0.0f;
    float maxAngle = 0.0f;
};

// The root of the pieces that a block or a limb bursts into. When it is enabled, it lets go of them and throws them.
class PiecesController : public Component {
public:
    std::vector<PieceData> pieces;
    float impulseStrength = 5.0f;

    static float GetRandomAngle(float min, float max);

    void OnEnable() override;

    // Hands the block's blood masks, and their stencil id, over to the pieces.
    void Init(const std::vector<Ref<engine::SpriteRenderer>>& renders, int id, Ref<Block> block);
};
