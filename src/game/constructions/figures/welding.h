#pragma once

#include <optional>

#include "game/constructions/blocks/block_view_set.h"
#include "game/entities/parameters/entity_param.h"

// A figure is a group of blocks welded into one body. Its root keeps its body and carries solid copies of the others'
// boxes; those are its children, without bodies and with triggers for colliders.

using ParameterList = std::vector<Game::Core::EntityParam>;

enum class Aggregators { Keep, Destroy };

// Gives each block its own body and a solid collider again. Answers the last of them that had no parent: the former
// root.
Ref<BlockView> Dissolve(const BlockList& blocks, Aggregators aggregators = Aggregators::Keep);

struct WeldOptions {
    // The grab joints of the blocks that lose their bodies go at once, or at the end of the frame.
    bool destroyJointsAtOnce = true;
    // Even when the root has one already.
    bool alwaysAddAggregator = false;
    // Whether a root that stays the root takes its own parameters over again, which rereads its sliders.
    bool copyOwnParameters = false;
    // For the root to take in place of the former root's. An empty list leaves it its own.
    std::optional<ParameterList> parameters{};
};

// Dissolves the blocks and welds them around `root`, which takes the former root's parameters. Without a root they stay
// loose.
void Weld(const BlockList& blocks, Ref<BlockView> root, const WeldOptions& options = {});

// The block and everything welded under it.
BlockList FigureOf(const BlockView& root);

// The block's cluster, followed by whatever else is welded under its members. A figure can outgrow its cluster (a bomb
// is nobody's neighbour, and a hole may cut it in two), and must not be left half dissolved.
BlockList ConstructionOf(Ref<BlockView> block);
