/*
 * Follows the registry's Updated event: when the sets have changed, it clears the old marks and
 * joints, takes over the new sets and marks their members with IsJoint.
 */
#include "game/constructions/clusters/in_air_blocks_collection.h"

#include "engine/physics/joint.h"
#include "game/constructions/blocks/block_view.h"
#include "game/constructions/clusters/physics_gizmos.h"
#include "game/interaction/items/item_controller.h"

void InAirBlocksCollection::OnCreate() {
    _physicsGizmos = engine::Find<PhysicsGizmos>();
    if (_physicsGizmos) _physicsGizmos->Updated.Add(this, &InAirBlocksCollection::OnUpdate);
}

void InAirBlocksCollection::OnUpdate() {
    // A rebuild that finds anything new replaces the sets.
    if (_allClusters == _physicsGizmos->Clusters()) return;
    RemoveAllJoints();
    _allClusters = _physicsGizmos->Clusters();
    ConnectAllClustersWithJoints();
}

void InAirBlocksCollection::RemoveAllJoints() {
    // Goes through the blocks in play, not the old sets, since those are shared and may have lost
    // members since they were marked.
    for (const Ref<BlockView>& block : ItemController::Instance()->GetViewsBy<BlockView>()) {
        // Clears the mark and reads it in one step, so a joint is looked up only on blocks that
        // were marked.
        if (std::exchange(block->IsJoint, false)) engine::DestroyComponent(block->Get<engine::FixedJoint>());
    }
}

void InAirBlocksCollection::ConnectAllClustersWithJoints() {
    for (const SharedBlockSet& cluster : _allClusters) {
        for (const Ref<BlockView>& block : *cluster) {
            if (block) block->IsJoint = true;
        }
    }
}
