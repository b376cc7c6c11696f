/*
 * Passes one request to recalculate on to whichever of the three analysing components are in the
 * scene.
 */
#include "game/constructions/structure/structure_analysis.h"

#include "game/constructions/clusters/physics_gizmos.h"
#include "game/constructions/structure/draw_levers.h"
#include "game/constructions/structure/draw_towers.h"

// Looks up only the references that are still empty, so a repeated call keeps those already set.
void StructureAnalysis::FindMissing() {
    if (!physicsGizmos) physicsGizmos = engine::Find<PhysicsGizmos>();
    if (!drawTowers) drawTowers = engine::Find<DrawTowers>();
    if (!drawLevers) drawLevers = engine::Find<DrawLevers>();
}

void StructureAnalysis::Recalculate(bool resetCollapsedLeverClusters) const {
    if (physicsGizmos) physicsGizmos->UpdateBlocksList(resetCollapsedLeverClusters);
    if (drawTowers) drawTowers->Recalculate();
    if (drawLevers) drawLevers->Recalculate();
}
