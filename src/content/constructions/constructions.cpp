#include "content/constructions/constructions.h"

#include "game/constructions/clusters/in_air_blocks_collection.h"
#include "game/constructions/clusters/physics_gizmos.h"
#include "game/constructions/collapse/collapse_figure.h"
#include "game/constructions/collapse/collapse_lever.h"
#include "game/constructions/explosions/boom_controller.h"
#include "game/constructions/figures/figure_grid_snapper.h"
#include "game/constructions/figures/freeze_blocks_controller.h"
#include "game/constructions/structure/draw_levers.h"
#include "game/constructions/structure/draw_towers.h"

namespace content {

// They hear of a rebuild or a removal in this order, and each builds on what the ones before it have found.
void AddConstructions() {
    SceneObject& root = engine::CreateObject("Constructions");
    root.AddChild("PhysicsGizmos").Add<PhysicsGizmos>();
    root.Add<PhysicsGizmosWindow>();
    root.AddChild("DrawTowers").Add<DrawTowers>();
    root.AddChild("DrawLevers").Add<DrawLevers>();
    root.AddChild("InAirBlocksCollection").Add<InAirBlocksCollection>();
    auto& levers = root.AddChild("CollapseLever").Add<CollapseLever>();
    // A broken arm should hop and come down in sight, not fly across the room.
    levers._upwardForce = {4.0f, 7.0f};
    levers._sideForce = {1.0f, 4.0f};
    root.AddChild("CollapseFigure").Add<CollapseFigure>();
    root.AddChild("FreezeBlocksController").Add<FreezeBlocksController>();
    root.AddChild("BoomController").Add<BoomController>();
    root.AddChild("FigureGridSnapper").Add<FigureGridSnapper>();
}

}  // namespace content
