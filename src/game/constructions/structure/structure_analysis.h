#pragma once

#include "game/prelude.h"

class DrawLevers;
class DrawTowers;
class PhysicsGizmos;

// The three components that analyse the constructions, for those who act on what they find. Each may be missing.
struct StructureAnalysis {
    Ref<PhysicsGizmos> physicsGizmos;
    Ref<DrawTowers> drawTowers;
    Ref<DrawLevers> drawLevers;

    void FindMissing();
    // Clusters, then towers, then levers.
    void Recalculate(bool resetCollapsedLeverClusters) const;
};
