#pragma once

#include "game/constructions/figures/welding.h"

// One piece of work on a figure, done for a router.
class IBlocksHandler {
public:
    virtual ~IBlocksHandler() = default;

    virtual void Handle(Ref<BlockView> block, const BlockList& blocks) = 0;
};

// Welds the blocks around the block.
class FreezeBlocksHandler : public IBlocksHandler {
public:
    void Handle(Ref<BlockView> block, const BlockList& blocks) override;
};

// Snaps the figure of the main block to the grid, and dissolves the blocks.
class UnfreezeBlocksHandler : public IBlocksHandler {
public:
    void Handle(Ref<BlockView> mainBlock, const BlockList& blocks) override;
};

// Finds which of the blocks is under the player's finger.
class GrabBlocksHandler final : public IBlocksHandler {
public:
    GrabBlocksHandler(Ref<BlockView>& foundBlock, Ref<BlockView> block, const BlockList& blocks);

    void Handle(Ref<BlockView> targetBlock, const BlockList& blocks) override;

private:
    Ref<BlockView> _realFoundBlock;
};

// After a deletion, welds the cluster of the block that the player holds around it.
class DestroyInHandBlockHandler : public IBlocksHandler {
public:
    // The parameters of the deleted block, for the new root.
    explicit DestroyInHandBlockHandler(ParameterList entityParams) : _entityParams(std::move(entityParams)) {}

    void Handle(Ref<BlockView> mainBlock, const BlockList& blocks) override;

private:
    ParameterList _entityParams;
};

// After a deletion, welds the cluster of each of the deleted block's neighbours around it.
class DestroyBlocksHandler : public IBlocksHandler {
public:
    explicit DestroyBlocksHandler(ParameterList entityParams) : _entityParams(std::move(entityParams)) {}

    void Handle(Ref<BlockView> destroyBlock, const BlockList& blocks) override;
    void UpdateCluster(const BlockList& cluster, Ref<BlockView> mainBlock);

private:
    ParameterList _entityParams;
};
