/*
 * Weighs a lever by adding up the loads of its blocks, each raised by its distance from the
 * fulcrum. A load is the block's mass plus the stacks that ray casts find above and below it.
 * Nodes keep these results, so a block shared by several levers is worked out once.
 */
#include "game/constructions/structure/lever_scales.h"

#include "engine/physics/physics.h"
#include "engine/physics/query_memo.h"
#include "game/constructions/blocks/block_view.h"
#include "game/constructions/structure/draw_towers.h"

namespace {

constexpr float kLeveragePerUnit = 0.5f;
constexpr float kStackRayLength = 1.0f;
constexpr float kStackTolerance = 0.1f;

}  // namespace

std::optional<float> LeverScales::AnalyzeLever(const BlockViewSet& lever) {
    Ref<BlockView> fulcrum;
    BlockList weighed;
    for (const Ref<BlockView>& block : lever) {
        if (_towers.IsBlockInTowers(block)) {
            fulcrum = block;
        } else if (block && fulcrum) {
            weighed.push_back(block);
        }
    }
    if (!fulcrum) return std::nullopt;

    float weight = 0.0f;
    for (const Ref<BlockView>& block : weighed) {
        const float arm = _hasLeverage ? std::abs(block->Position().x - fulcrum->Position().x) : 0.0f;
        // A load of 2 at an arm of 3 counts as 2 * (1 + 0.5 * 3) = 5; without leverage the arm is
        // 0 and it stays 2.
        weight += Load(block) * (1.0f + kLeveragePerUnit * arm);
    }
    return weight;
}

// Its own mass, and that of everything stacked on it and under it.
float LeverScales::Load(Ref<BlockView> block) {
    Node& node = NodeOf(block);
    if (node.load) return *node.load;
    node.load = node.mass;
    for (const Side side : {kAbove, kBelow}) {
        // A new number for each side makes the marks of earlier walks void.
        ++_walk;
        *node.load += StackMass(node, side);
    }
    return *node.load;
}

float LeverScales::StackMass(Node& node, Side side) {
    node.lastWalk = _walk;
    float mass = 0.0f;
    for (Node* next : Stacked(node, side)) {
        mass += next->mass;
        // The mark ends the recursion when blocks lead back to each other; a node's own stack is
        // followed once per walk.
        if (next->lastWalk != _walk) mass += StackMass(*next, side);
    }
    return mass;
}

const std::vector<LeverScales::Node*>& LeverScales::Stacked(Node& node, Side side) {
    if (node.stacked[side]) return *node.stacked[side];
    std::vector<Node*>& stacked = node.stacked[side].emplace();
    const Vec2 origin = node.block->Position();
    const Vec2 direction = side == kAbove ? engine::kUp : engine::kDown;
    for (const engine::physics::Hit& hit : _memo.RaycastAll(origin, direction, kStackRayLength)) {
        const Ref<BlockView> other = hit.Collider->Get<BlockView>();
        // The ray starts inside the block itself, so its own collider has to be passed over.
        if (!other || other == node.block || _towers.IsBlockInTowers(other)) continue;
        if (std::abs(other->Position().x - origin.x) < kStackTolerance) stacked.push_back(&NodeOf(other));
    }
    return stacked;
}

LeverScales::Node& LeverScales::NodeOf(Ref<BlockView> block) {
    // An unordered_map keeps its elements in place as it grows, so the Node pointers and
    // references held elsewhere stay valid.
    Node& node = _nodes[block];
    if (!node.block) {
        node.block = block;
        // A block without a body, such as a welded child, keeps the default mass of 1.
        if (const auto body = block->Body()) node.mass = body->Mass();
    }
    return node;
}
