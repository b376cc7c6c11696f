#pragma once

#include <vector>

#include "game/prelude.h"

class Block;

namespace engine {
class SpriteRenderer;
}

// The root of the pieces that a block bursts into.
class PiecesController : public Component {
public:
    // Hands the block's blood masks, and their stencil id, over to the pieces.
    void Init(const std::vector<Ref<engine::SpriteRenderer>>& renders, int id, Ref<Block> block);
};
