#pragma once

#include <optional>

#include "game/constructions/blocks/block_view_set.h"

class DrawTowers;

namespace engine::physics {
class QueryMemo;
}

// Weighs levers. The levers of one cluster share most of their blocks, so it remembers what it has found out about
// each: use it for one search, and throw it away.
class LeverScales {
public:
    // With leverage, a block weighs more the farther it is from the fulcrum. The memo keeps what the physics said
    // between searches.
    LeverScales(const DrawTowers& towers, bool hasLeverage, engine::physics::QueryMemo& memo)
        : _towers(towers), _hasLeverage(hasLeverage), _memo(memo) {}

    // Nothing for a lever without a fulcrum.
    std::optional<float> AnalyzeLever(const BlockViewSet& lever);

private:
    enum Side { kAbove, kBelow, kSideCount };

    struct Node {
        Ref<BlockView> block;
        float mass = 1.0f;
        std::optional<std::vector<Node*>> stacked[kSideCount]{};
        std::optional<float> load{};
        int lastWalk = 0;
    };

    Node& NodeOf(Ref<BlockView> block);
    const std::vector<Node*>& Stacked(Node& node, Side side);
    float StackMass(Node& node, Side side);
    float Load(Ref<BlockView> block);

    const DrawTowers& _towers;
    bool _hasLeverage;
    engine::physics::QueryMemo& _memo;
    std::unordered_map<Ref<BlockView>, Node> _nodes;
    int _walk = 0;
};
