#pragma once

#include "game/prelude.h"

class BlockView;

// Makes constructions give way when a block breaks.
class CollapseFigure : public Component {
public:
    // `force` bypasses the cooldown.
    void HandleBlockDeath(Ref<BlockView> blockView, bool force);
};
