#pragma once

#include "game/prelude.h"

class BlockView;

namespace engine {
class RigidBody;
}

// A welded figure is a block with other blocks as its children. These read that from the hierarchy without allocating.

// On the object and below it, inactive ones included.
int CountBlockViews(const SceneObject& object);
// It holds two block views or more.
bool IsFigureRoot(const SceneObject& object);
// It is a block with another block above it.
bool IsWeldedBlock(const SceneObject& object);
// The body that moves a block: its own, or that of the nearest block above it.
Ref<engine::RigidBody> FindCarryingBody(const SceneObject& object);
// The root of the largest figure in the block's cluster, the last on a tie; empty when the cluster holds no figure.
Ref<BlockView> FindLargestFigureInCluster(Ref<BlockView> block);
