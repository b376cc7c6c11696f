/*
 * Defines methods of five classes with bodies that do nothing: commands return without effect, and
 * queries answer with an empty value or false.
 */
#include "game/constructions/blocks/block_view.h"
#include "game/constructions/clusters/physics_gizmos.h"
#include "game/constructions/collapse/collapse_figure.h"
#include "game/constructions/explosions/boom_controller.h"
#include "game/constructions/figures/freeze_blocks_controller.h"

void BlockView::Accept(IBaseItemVisitor&) {}
Ref<Block> BlockView::Block() { return {}; }

// ConstructionOf takes its blocks from this answer, so with an empty list its loop has nothing to
// walk and it returns an empty list too.
BlockList PhysicsGizmos::GetBlocks(Ref<BlockView>) const { return {}; }
std::shared_ptr<BlockViewSet> PhysicsGizmos::FindClusterContainingBlock(Ref<BlockView>) const { return {}; }
void PhysicsGizmos::OnBlockPlaced(Ref<BlockView>) {}

void CollapseFigure::HandleBlockDeath(Ref<BlockView>, bool) {}

void FreezeBlocksController::Freeze(Ref<BlockView>) {}
void FreezeBlocksController::Unfreeze(Ref<Game::Core::PhysicalEntity2D>) {}

void BoomController::AddToExplode(Ref<Game::Core::PhysicalEntity2D>, const Game::Core::DamageInfo&, Ref<Boom>) {}
// Answers false whatever was passed to AddToExplode before.
bool BoomController::IsContains(Ref<Game::Core::PhysicalEntity2D>) const { return false; }
void BoomController::AddParticle(std::function<void(Ref<Boom>)>) {}
