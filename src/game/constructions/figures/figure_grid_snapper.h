#pragma once

#include <functional>
#include <map>

#include "engine/input/input.h"
#include "game/constructions/blocks/block_view_set.h"

class Block;

// A keyboard aid. While it is switched on, it pins the first block that was ever grabbed, and the blocks held to that
// by fixed joints, to the grid and to the nearest right angle.
class FigureGridSnapper : public Component {
public:
    engine::Key snapKey = engine::Key::E;

    // Switches it on; the arguments are not used.
    void Init(const BlockList& /*clusterBlocks*/, const std::function<void()>& /*action*/) { _isWorking = true; }
    // Ends once one of the blocks stands at a right angle.
    static Routine Wait(BlockList clusterBlocks, std::function<void()> action);

    void SnapFigureToGrid();

private:
    void OnFrame() override;
    void InitializeFigure();
    void FindConnectedBlocks(Ref<Block> startBlock);
    void Pin(Block& block);
    void RestoreGravity();

    // The main block first.
    std::vector<Ref<Block>> figureBlocks;
    Ref<Block> mainBlock;
    bool hasInitialized = false;
    bool _isWorking = false;
    std::map<Ref<Block>, float> _blocksGravity;
};
