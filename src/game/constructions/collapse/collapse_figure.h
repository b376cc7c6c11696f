#pragma once

#include <string>

#include "game/constructions/blocks/block_view_set.h"
#include "game/constructions/structure/structure_analysis.h"

class BaseItemView;

// Makes constructions give way when a block breaks. It then looks at every cluster: an overloaded lever loses its
// fulcrum, and a fixed construction that no longer stands on the floor comes down as one figure.
class CollapseFigure : public Component {
public:
    // `force` bypasses the cooldown.
    void HandleBlockDeath(Ref<BlockView> blockView, bool force);

    // From the live configuration.
    static float CollapseThreshold();
    static Vec2 UpwardForce();
    static Vec2 SideForce();
    static float RotationForce();

    // Questions about a block's place in the structure. The lists are empty for a block that has none.
    bool IsBlockFromLever(Ref<BlockView> block) const;
    bool IsBlockFromTower(Ref<BlockView> block) const;
    float GetLeverWeight(Ref<BlockView> block) const;
    BlockList GetAllLeverBlocks(Ref<BlockView> block) const;
    // Those of its lever that are not in a tower.
    BlockList GetLeverBlocks(Ref<BlockView> block) const;
    // Those of its lever that would still hang on the tower without it.
    BlockList GetConnectedLeverBlocks(Ref<BlockView> deleted) const;
    bool IsConnectWithBlockInLever(Ref<BlockView> block, Ref<BlockView> other) const;
    // Those of the lever that lie between the two from side to side, and of those the ones linked to `from`.
    BlockList GetBlocksBetween(Ref<BlockView> from, Ref<BlockView> to) const;
    BlockList GetConnectBlocksBetween(Ref<BlockView> from, Ref<BlockView> to) const;
    // Those of its tower above it.
    BlockList GetTowerBlocks(Ref<BlockView> deleted) const;

    void OnCreate() override;

private:
    void OnBlockRemoved(Ref<BaseItemView> item);
    void TryRebuildClusters(Ref<BaseItemView> item);
    Routine RebuildClusters();

    void StartPhysicsForBrokenBlock(const BlockView& block, bool force);
    Routine Cooldown();
    Routine ProcessBrokenBlockPhysics(std::string blockName);
    void ProcessClusterPhysics(const SharedBlockSet& cluster, bool applyForce);
    void TryBreakOverloadedLever(const BlockViewSet& cluster);
    void BreakFulcrum(const BlockViewSet& lever);
    Routine ApplyFreezeWithDelay(SharedBlockSet cluster, bool applyForce);
    void ApplyForceToMainBlock(BlockView& mainBlock, const BlockList& blocks);
    SharedBlockSet LeverOf(Ref<BlockView> block) const;

    StructureAnalysis _analysis;
    bool _isCooldown = false;
};
