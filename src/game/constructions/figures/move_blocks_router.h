#pragma once

#include "game/constructions/figures/blocks_handlers.h"
#include "game/shell/router.h"

class PhysicalEntityControls;

namespace Game::Core {
class PhysicalEntity2D;
}

// When the player takes hold of a figure, makes the block under the finger its root and moves the grab there.
class MoveBlocksRouter : public IRouter {
public:
    void Init() override;

private:
    void OnStartTake(Ref<Game::Core::PhysicalEntity2D> obj);
    Routine Move(Ref<BlockView> block);

    Ref<PhysicalEntityControls> _physicalEntityControls;
    FreezeBlocksHandler _freezeBlocksHandler;
};
