#pragma once

#include "engine/physics/query_memo.h"
#include "game/constructions/blocks/block_view_set.h"

class DrawTowers;
class PhysicsGizmos;

// Finds the levers, blocks that reach out sideways from a tower and hang on it alone, and weighs them. Create it after
// DrawTowers, so that it hears of a rebuild second.
class DrawLevers : public Component {
public:
    // Weights grow with the distance from the fulcrum.
    bool _enableAdvancedPhysics = true;

    const BlockSets& Levers() const { return _levers; }
    const std::unordered_map<SharedBlockSet, float>& LeverWeights() const { return _leverWeights; }
    // Zero for one without a weight.
    float WeightOf(const SharedBlockSet& lever) const;

    void Recalculate();

    void OnCreate() override { FindSources(); }
    void OnDrawGizmos() override;

private:
    void OnFrame() override { FindSources(); }
    void FindSources();
    void FindLevers();

    Ref<PhysicsGizmos> _physicsGizmos;
    Ref<DrawTowers> _drawTowers;
    BlockSets _levers;
    std::unordered_map<SharedBlockSet, float> _leverWeights;
    // A blast has the levers searched again for each block that it brings down, all in one frame.
    engine::physics::QueryMemo _memo;
    int _towerRevision = -1;
};
