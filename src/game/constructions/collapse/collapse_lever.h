#pragma once

#include "game/constructions/collapse/figure_throw.h"
#include "game/constructions/structure/structure_analysis.h"

class BaseItemView;

namespace Game::Core {
class Health;
}

// Breaks levers off when a block dies: the overloaded ones that held it, or else the one that held the block above it.
// A fallen lever is welded and thrown, and shatters when it strikes a wall, a floor or a limb.
class CollapseLever : public Component {
public:
    float _collapseThreshold = 100.0f;
    // These four shape the throw; see FigureThrow.
    float _forceMultiplier = 10.0f;
    Vec2 _upwardForce{25.0f, 25.0f};
    Vec2 _sideForce{25.0f, 25.0f};
    float _rotationForce = 2.0f;

    float GetLeverWeight(const SharedBlockSet& lever) const;

    // For trying things out: these ignore the weights.
    void TestCollapseAllLevers();
    void ApplyFreezeAndForceToLever(const SharedBlockSet& lever);
    void LogLeverInfo() const;

    void OnCreate() override;
    void OnDrawGizmos() override;

private:
    void OnFrame() override { _analysis.FindMissing(); }
    FigureThrow Throw() const { return {_sideForce, _upwardForce, _rotationForce, _forceMultiplier}; }
    BlockSets Levers() const;

    void OnBlockRemoved(Ref<BaseItemView> item);
    bool CheckLeverCollapse(Ref<BlockView> destroyedBlock);
    Routine WaitAndCheckLeverCollapse(Ref<BlockView> blockView);
    void AddFallenTower(BlockViewSet& lever) const;
    bool IsBlockFromTower(Ref<BlockView> block) const;
    bool IsFalledTower(const BlockView& block) const;

    void CollapseLeverBlock(const BlockViewSet& lever, Ref<BlockView> destroyedBlock);
    Routine ApplyFreezeWithDelay(SharedBlockSet cluster);
    Ref<BlockView> ApplyFreezeToCluster(const SharedBlockSet& cluster);
    Routine ScatterNextFrame(BlockList blocks);

    void WatchForLanding(BlockView& block, const SharedBlockSet& cluster);
    void OnDamageBlock(Ref<Game::Core::Health> health, Ref<SceneObject> instigator);
    static Routine ApplyDeathDamage(BlockList blocks);

    StructureAnalysis _analysis;
    std::unordered_map<Ref<Game::Core::Health>, SharedBlockSet> _healthToCluster;
};
