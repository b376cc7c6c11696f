#pragma once

#include "game/constructions/blocks/block_view_set.h"
#include "game/constructions/structure/structure_analysis.h"
#include "game/shell/router.h"

class CollapseFigure;

// At the end of a batch of blast damage, tells the collapse which blocks are going to die, and a frame later has the
// damage dealt.
class BoomRouter : public IRouter {
public:
    void Init() override;

private:
    void OnEndedBoom();
    Routine RecalculateAfterBoom();
    static Routine Explosion();

    // For a scene without a CollapseFigure: only keeps the survivors of each figure together.
    static void Explode(const BlockList& toRemoveBlocks);
    static void DestroyMainBlock(BlockView& blockView, const BlockList& toRemoveBlocks);

    Ref<CollapseFigure> _collapseFigure;
    StructureAnalysis _analysis;
};
