#pragma once

#include "game/shell/scene_singleton.h"

class BlockView;

namespace Game::Core {
class PhysicalEntity2D;
}

// Takes the requests of a block's "freeze" button that concern its whole construction.
class FreezeBlocksController : public SceneSingleton<FreezeBlocksController> {
public:
    // A fixed block is being released: its cluster is welded around it.
    void Freeze(Ref<BlockView> blockView);
    // The root of a figure is being fixed: the figure is put on the grid and dissolved.
    void Unfreeze(Ref<Game::Core::PhysicalEntity2D> entity);
};
