#pragma once

#include "game/interaction/items/item_visitor.h"

// Dissolves the figure that holds the visited block. A special one finds the figure by the hierarchy, a simple one
// takes the block's cluster for it.
class RemoveFromClusterVisitor : public IBaseItemVisitor {
public:
    explicit RemoveFromClusterVisitor(bool isSpecial) : _isSpecial(isSpecial) {}

    void Visit(BlockView& block) override;

protected:
    bool _isSpecial;
};

// The same, and says so in the log.
class DeleteItemVisistor : public RemoveFromClusterVisitor {
public:
    using RemoveFromClusterVisitor::RemoveFromClusterVisitor;

    void Visit(BlockView& block) override;
};

// Welds the visited block's cluster around it.
class DragItemVisitor : public IBaseItemVisitor {
public:
    void Visit(BlockView& block) override;
};

// The same, with the aggregator that the block already has.
class DragAfterDestroyItemVisitor : public IBaseItemVisitor {
public:
    void Visit(BlockView& block) override;
};

// Dissolves the visited block's cluster, and leaves the blocks their aggregators.
class DragAfterRemoveFromClusterVisitor : public IBaseItemVisitor {
public:
    void Visit(BlockView& block) override;
};
