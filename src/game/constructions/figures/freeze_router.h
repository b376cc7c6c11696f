#pragma once

#include "game/constructions/figures/blocks_handlers.h"
#include "game/shell/router.h"

// Makes a block's "freeze" button act on its whole construction: releasing welds it into a figure, and fixing snaps the
// figure to the grid and dissolves it.
class FreezeRouter : public IRouter {
public:
    void Init() override;

private:
    void OnFreeze(Ref<BlockView> block);
    void OnUnfreeze(Ref<BlockView> block);
    // Toggles each of the blocks on its own, except the given one.
    static void UpdateParameters(const BlockList& blocks, Ref<BlockView> block);

    FreezeBlocksHandler _freezeBlocksHandler;
    UnfreezeBlocksHandler _unfreezeBlocksHandler;
};
