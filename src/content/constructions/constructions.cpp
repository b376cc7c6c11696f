#include "content/constructions/constructions.h"

#include "game/constructions/clusters/physics_gizmos.h"
#include "game/constructions/explosions/boom_controller.h"
#include "game/constructions/figures/freeze_blocks_controller.h"

namespace content {

void AddConstructions() {
    SceneObject& root = engine::CreateObject("Constructions");
    root.AddChild("PhysicsGizmos").Add<PhysicsGizmos>();
    root.AddChild("FreezeBlocksController").Add<FreezeBlocksController>();
    root.AddChild("BoomController").Add<BoomController>();
}

}  // namespace content
