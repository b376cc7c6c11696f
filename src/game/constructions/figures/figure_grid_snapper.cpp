/*
 * Holds one jointed figure on the grid for as long as the switch is on. Each working frame finds
 * the figure if it is not known yet, computes a grid position for every block from the main
 * block's pose, and pins the blocks without gravity. When the switch is off, the remembered
 * gravity is written back. The block list is built once and afterwards only loses destroyed
 * blocks.
 */
#include "game/constructions/figures/figure_grid_snapper.h"

#include "engine/physics/physics.h"
#include "game/constructions/blocks/block_view.h"
#include "game/constructions/figures/figure_snap.h"
#include "game/entities/blocks/block.h"

namespace {

constexpr float kPinTolerance = 0.1f;
// Much stricter than the tolerance for pinning: a block at 90.05 degrees may be pinned but does
// not end Wait.
constexpr float kExactTolerance = 1e-5f;

bool IsAtRightAngle(const SceneObject& object, float tolerance) {
    return std::abs(engine::DeltaAngle(object.Angle(), engine::SnapToRightAngle(object.Angle()))) <= tolerance;
}

void MoveTo(Block& block, Vec2 position) {
    if (block.Body) {
        block.Body->MovePosition(position);
    } else {
        block.Object().SetPosition(position);
    }
}

void TurnTo(Block& block, float angle) {
    if (block.Body) {
        block.Body->MoveRotation(angle);
    } else {
        block.Object().SetAngle(angle);
    }
}

}  // namespace

// The list is taken by value because it must outlive the caller across frames. It has to hold a
// living block, as an empty list keeps the wait going.
Routine FigureGridSnapper::Wait(BlockList clusterBlocks, std::function<void()> /*action*/) {
    const auto isSquare = [](Ref<BlockView> block) {
        return block && IsAtRightAngle(block->Object(), kExactTolerance);
    };
    while (std::ranges::none_of(clusterBlocks, isSquare)) co_await engine::NextFrame();
}

void FigureGridSnapper::OnFrame() {
    if (engine::Input::KeyPressed(snapKey)) _isWorking = !_isWorking;
    if (_isWorking) {
        SnapFigureToGrid();
    } else {
        RestoreGravity();
    }
}

void FigureGridSnapper::InitializeFigure() {
    if (hasInitialized) return;
    const auto joint = engine::Find<engine::TargetJoint>();
    if (!joint) {
        Log::Warning("No target joint found in the figure!");
        return;
    }
    mainBlock = joint->Get<Block>();
    if (!mainBlock) {
        Log::Warning("Main block doesn't have Block component!");
        return;
    }
    FindConnectedBlocks(mainBlock);
    // Set only on success, so a failed search is repeated on the next working frame.
    hasInitialized = true;
}

void FigureGridSnapper::FindConnectedBlocks(Ref<Block> startBlock) {
    figureBlocks.assign(1, startBlock);
    // The list is also the queue of a breadth-first search. An index is used because push_back may
    // move the elements, and the duplicate test makes loops of joints end.
    for (std::size_t i = 0; i < figureBlocks.size(); ++i) {
        for (const auto& joint : figureBlocks[i]->Object().GetAll<engine::FixedJoint>()) {
            const Ref<Block> other = joint->ConnectedBody() ? joint->ConnectedBody()->Get<Block>() : nullptr;
            if (other && std::ranges::find(figureBlocks, other) == figureBlocks.end()) figureBlocks.push_back(other);
        }
    }
}

void FigureGridSnapper::SnapFigureToGrid() {
    InitializeFigure();
    if (!mainBlock) {
        Log::Warning("Figure not properly initialized!");
        return;
    }
    engine::EraseDestroyed(figureBlocks);

    // Both values are read before anything moves, since they are the reference for the whole
    // figure.
    const Vec2 center = mainBlock->Position();
    const float angle = mainBlock->Object().Angle();
    const float snapped = SnapAngle(angle);
    TurnTo(*mainBlock, snapped);
    for (const Ref<Block>& block : figureBlocks) {
        // The offset from the centre is turned by the same angle as the main block, then rounded
        // to a cell. With the centre at (2.3, 0.4) and the angle going from 80 to 90, an offset of
        // (0.17, 0.98) becomes about (0, 1), and the block goes to (2.5, 1.5).
        MoveTo(*block, SnapPositionToGrid(center + engine::Rotated(block->Position() - center, snapped - angle)));
        Pin(*block);
    }

    const Vec2 cell = SnapPositionToGrid(center);
    Log::Info("Figure snapped to grid! Angle: {}°, Position: ({:.2f}, {:.2f})", snapped, cell.x, cell.y);
}

void FigureGridSnapper::Pin(Block& block) {
    if (!block.Body) return;
    // Pinning repeats every frame, and try_emplace keeps the first value. Overwriting it would
    // store the zero set just below, and the real gravity would be lost.
    _blocksGravity.try_emplace(block, block.Body->GravityScale());
    block.Body->SetGravityScale(0.0f);
    // A block that is still tilted is left unfrozen and tested again on the next frame.
    if (IsAtRightAngle(block.Object(), kPinTolerance)) block.SetConstrains(engine::Constraints::FreezeAll);
}

void FigureGridSnapper::RestoreGravity() {
    for (const auto& [block, gravity] : _blocksGravity) {
        if (block && block->Body) block->Body->SetGravityScale(gravity);
    }
}
