/*
 * Keeps the levers and their weights in step with the towers. FindSources runs each frame until
 * both sources are found and subscribes to the cluster updates; Recalculate then searches again
 * only if the tower revision has moved on, and the gizmos draw the stored result.
 */
#include "game/constructions/structure/draw_levers.h"

#include "engine/render/gizmos.h"
#include "game/constructions/blocks/block_view.h"
#include "game/constructions/clusters/physics_gizmos.h"
#include "game/constructions/structure/draw_towers.h"
#include "game/constructions/structure/lever_scales.h"
#include "game/constructions/structure/lever_search.h"

void DrawLevers::FindSources() {
    if (!_drawTowers) _drawTowers = engine::Find<DrawTowers>();
    // Leaving here once the source is known keeps the handler from being added again each frame.
    if (_physicsGizmos) return;
    _physicsGizmos = engine::Find<PhysicsGizmos>();
    if (_physicsGizmos) _physicsGizmos->Updated.Add(this, &DrawLevers::Recalculate);
}

float DrawLevers::WeightOf(const SharedBlockSet& lever) const {
    const auto found = _leverWeights.find(lever);
    return found == _leverWeights.end() ? 0.0f : found->second;
}

void DrawLevers::Recalculate() {
    // The stored revision starts at -1 and that of the towers at 0, so the first call with towers
    // present gets through.
    if (!_drawTowers || _towerRevision == _drawTowers->Revision()) return;
    _towerRevision = _drawTowers->Revision();
    FindLevers();
}

void DrawLevers::FindLevers() {
    _levers = SearchLevers(*_drawTowers, _memo);
    _leverWeights.clear();
    LeverScales scales(*_drawTowers, _enableAdvancedPhysics, _memo);
    for (const SharedBlockSet& lever : _levers) {
        if (const std::optional<float> weight = scales.AnalyzeLever(*lever)) _leverWeights.emplace(lever, *weight);
    }
}

void DrawLevers::OnDrawGizmos() {
    if (!_drawTowers) return;
    for (const SharedBlockSet& lever : _levers) {
        const BlockList blocks = Existing(lever->blocks);
        for (const Ref<BlockView>& block : blocks)
            engine::Gizmos::WireBox(block->Position(), Vec2(1.05f), engine::kRed);

        const Ref<BlockView> fulcrum = GetFulcrumBlock(*lever, *_drawTowers);
        if (!fulcrum) continue;
        engine::Gizmos::Disc(fulcrum->Position(), 0.15f, engine::kBlue);
        // minmax needs a non-empty list, and the fulcrum found above is a living member of it.
        const auto [left, right] = std::ranges::minmax(blocks, {}, [](auto block) { return block->Position().x; });
        for (const Ref<BlockView>& tip : {left, right}) {
            if (!_drawTowers->IsBlockInTowers(tip)) engine::Gizmos::Disc(tip->Position(), 0.1f, engine::kRed);
        }
    }
}
