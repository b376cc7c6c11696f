#include "game/constructions/structure/lever_search.h"

#include <optional>

#include "engine/physics/physics.h"
#include "engine/physics/query_memo.h"
#include "game/constructions/blocks/block_view.h"
#include "game/constructions/structure/draw_towers.h"

namespace {

constexpr float kStackedMaxDx = 0.1f;
constexpr float kStackedMaxDy = 1.1f;

// The blocks of equal height come together, the heights in order of first appearance.
BlockList InRows(const BlockViewSet& tower) {
    BlockList blocks = Existing(tower.blocks);
    for (auto row = blocks.begin(); row != blocks.end(); ++row) {
        const auto isLevel = [y = (*row)->Position().y](Ref<BlockView> block) { return block->Position().y == y; };
        if (const auto next = std::find_if(row + 1, blocks.end(), isLevel); next != blocks.end()) {
            std::rotate(row + 1, next, next + 1);
        }
    }
    return blocks;
}

// The search's view of the scene.
struct Scene {
    const DrawTowers& towers;
    engine::physics::QueryMemo& memo;
};

// Grows the lever sideways from its last block. False as soon as it meets a tower: that is a bridge or a wall.
bool BuildLever(BlockViewSet& lever, float direction, const Scene& scene) {
    const Vec2 beside = lever.blocks.back()->Position() + Vec2(direction, 0.0f);
    // A copy, for the memo is asked again further on.
    const std::vector<Ref<engine::Collider>> colliders = scene.memo.OverlapPoint(beside);
    for (const Ref<engine::Collider>& collider : colliders) {
        const Ref<BlockView> block = collider->Get<BlockView>();
        if (!block || lever.Contains(block)) continue;
        if (scene.towers.IsBlockInTowers(block)) return false;
        lever.blocks.push_back(block);
        if (!BuildLever(lever, direction, scene)) return false;
    }
    return true;
}

// True for most of a wall, and much cheaper than asking the physics.
bool LeansOnTower(const BlockView& block, float direction, const DrawTowers& towers) {
    const Vec2 beside = block.Position() + Vec2(direction, 0.0f);
    return std::ranges::any_of(block.Links(), [&](Ref<BlockView> neighbor) {
        return neighbor && neighbor->Position() == beside && towers.IsBlockInTowers(neighbor);
    });
}

void CheckSideForLever(const BlockList& towerBlocks, float direction, const Scene& scene, BlockSets& levers) {
    BlockViewSet lever;
    for (const Ref<BlockView>& block : towerBlocks) {
        if (LeansOnTower(*block, direction, scene.towers)) continue;
        lever.blocks.assign(1, block);
        if (BuildLever(lever, direction, scene) && lever.Count() > 1) levers.push_back(MakeBlockSet(lever.blocks));
    }
}

// A lever carries everything in its cluster that no tower does, and its own tower too once that has fallen.
void BuildLeverByConnected(const BlockSets& levers, const DrawTowers& towers) {
    BlockSets unsupported;
    BlockSets clusters;
    for (const SharedBlockSet& cluster : towers.Clusters()) {
        BlockList loose = Existing(cluster->blocks);
        std::erase_if(loose, [&](Ref<BlockView> block) { return towers.IsBlockInTowers(block); });
        if (loose.empty()) continue;
        unsupported.push_back(MakeBlockSet(std::move(loose)));
        clusters.push_back(cluster);
    }

    const SetIndex clusterOf = IndexByBlock(clusters);
    for (const SharedBlockSet& lever : levers) {
        int first = static_cast<int>(clusters.size());
        for (const Ref<BlockView>& block : *lever) {
            if (const auto found = clusterOf.find(block); found != clusterOf.end())
                first = std::min(first, found->second);
        }
        if (first < std::ssize(clusters)) lever->AddAll(unsupported[first]->blocks);

        const SharedBlockSet tower = towers.TowerOf(lever->blocks.front());
        if (towers.IsFalledTower(*tower)) lever->AddAll(tower->blocks);
    }
}

// What the reduction compares, worked out once for each lever.
struct Candidate {
    Candidate(SharedBlockSet set, const DrawTowers& towers) : lever(std::move(set)) {
        fulcrum = lever->blocks.front()->Position();
        for (const Ref<BlockView>& block : *lever) {
            if (towers.IsBlockInTowers(block)) {
                towerBlocks.blocks.push_back(block);
            } else if (direction == 0.0f) {
                direction = engine::Sign(block->Position().x - fulcrum.x);
            }
        }
    }

    SharedBlockSet lever;
    BlockViewSet towerBlocks;
    Vec2 fulcrum;
    float direction = 0.0f;
};

bool AreLeversStacked(const Candidate& a, const Candidate& b) {
    const Vec2 apart = glm::abs(a.fulcrum - b.fulcrum);
    return a.direction == b.direction && apart.x < kStackedMaxDx && apart.y < kStackedMaxDy;
}

bool HaveCommonTowerBlocks(const Candidate& a, const Candidate& b) { return a.towerBlocks.Intersects(b.towerBlocks); }

// Of the last pair that is stacked the lower lever stays; of one that shares a tower block, their union. False when
// there is no such pair.
bool ReduceOnce(std::vector<Candidate>& levers, const DrawTowers& towers) {
    for (auto i = std::ssize(levers) - 1; i >= 0; --i) {
        for (auto j = std::ssize(levers) - 1; j >= 0; --j) {
            if (i == j) continue;
            if (AreLeversStacked(levers[i], levers[j])) {
                levers.erase(levers.begin() + (levers[i].fulcrum.y < levers[j].fulcrum.y ? j : i));
                return true;
            }
            if (HaveCommonTowerBlocks(levers[i], levers[j])) {
                const SharedBlockSet merged = levers[i].lever;
                merged->AddAll(levers[j].lever->blocks);
                levers.erase(levers.begin() + std::max(i, j));
                levers.erase(levers.begin() + std::min(i, j));
                levers.emplace_back(merged, towers);
                return true;
            }
        }
    }
    return false;
}

BlockSets Reduce(const BlockSets& levers, const DrawTowers& towers) {
    std::vector<Candidate> candidates;
    for (const SharedBlockSet& lever : levers) candidates.emplace_back(lever, towers);
    while (ReduceOnce(candidates, towers)) continue;

    BlockSets reduced;
    for (const Candidate& candidate : candidates) reduced.push_back(candidate.lever);
    return reduced;
}

}  // namespace

BlockSets SearchLevers(const DrawTowers& towers, engine::physics::QueryMemo& memo) {
    const Scene scene{towers, memo};
    BlockSets levers;
    for (const SharedBlockSet& tower : towers.Towers()) {
        const BlockList blocks = InRows(*tower);
        CheckSideForLever(blocks, -1.0f, scene, levers);
        CheckSideForLever(blocks, 1.0f, scene, levers);
    }
    if (levers.empty()) return levers;
    BuildLeverByConnected(levers, towers);
    return Reduce(levers, towers);
}

Ref<BlockView> GetFulcrumBlock(const BlockViewSet& lever, const DrawTowers& towers) {
    const auto found = std::ranges::find_if(lever, [&](Ref<BlockView> block) { return towers.IsBlockInTowers(block); });
    return found == lever.end() ? nullptr : *found;
}
