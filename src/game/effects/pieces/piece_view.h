#pragma once

#include "game/prelude.h"

// One piece of a broken block.
class PieceView : public Component {
public:
    // Told when blocks have been marked as fallen.
    void UpdateBlocks();
};
