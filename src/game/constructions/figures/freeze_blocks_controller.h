#pragma once

#include "game/constructions/blocks/block_view_set.h"
#include "game/shell/scene_singleton.h"

class Block;

namespace Game::Core {
class PhysicalEntity2D;
}

// Takes the requests of a block's "freeze" button that concern its whole construction. "Freezing" here is of blocks to
// one another: it happens when they are released from the grid.
class FreezeBlocksController : public SceneSingleton<FreezeBlocksController> {
public:
    Event<Ref<BlockView>> OnFreezed;
    Event<Ref<BlockView>> OnUnfreezed;

    // A fixed block is being released: its cluster is welded around it.
    void Freeze(Ref<BlockView> blockView);
    // The root of a figure is being fixed: the figure is put on the grid and dissolved.
    void Unfreeze(Ref<Game::Core::PhysicalEntity2D> entity);

    // Snaps the main block's figure and fixes the entity's cluster, without pressing any button.
    void SnapFigureToGrid(Ref<Game::Core::PhysicalEntity2D> entity, Ref<Block> mainBlock);
    // Takes the cluster off the grid, a frame later.
    static Routine Freeze(SharedBlockSet cluster);

private:
    static Routine Wait(Ref<Game::Core::PhysicalEntity2D> entity, Ref<Block> mainBlock);

    engine::RoutineHandle _snapRoutine;
};
