/*
 * Covers a block's life outside of contacts: its place in a figure, its snapping to the grid, the
 * settling of a collapsed lever and its death. OnLateFrame snaps a frozen block and remembers the
 * pose once it is found in place, so that a resting block costs one comparison. HandleDeath
 * records what the pieces need, then CreateParticle makes them, at once or when the blast's batch
 * runs it, and finally carries out the inherited death.
 */
#include "game/entities/blocks/block.h"

#include "engine/physics/joint.h"
#include "engine/render/sprite_renderer.h"
#include "game/constructions/blocks/block_view.h"
#include "game/constructions/clusters/physics_gizmos.h"
#include "game/constructions/collapse/collapse_figure.h"
#include "game/constructions/explosions/boom_controller.h"
#include "game/effects/pieces/pieces_controller.h"
#include "game/effects/pool/particle_controller.h"
#include "game/entities/blocks/block_hierarchy.h"
#include "game/entities/room/background_window.h"
#include "game/interaction/grab/physical_entity_controls.h"
#include "game/weapons/bombs/boom.h"

namespace {

constexpr float kSnapPositionTolerance = 1e-4f;
constexpr float kSnapAngleTolerance = 0.1f;
constexpr float kSettleCheckSeconds = 0.25f;
constexpr float kSettledSpeed = 0.1f;
// From the block that brings a blast's count to this one on, blocks die without pieces.
constexpr float kBurstLimitPerBlast = 3.0f;

// A grid size near zero becomes 1 and a negative one loses its sign, so the snap gets a usable
// cell length.
float CellLength(float gridLength) { return engine::Approximately(gridLength, 0.0f) ? 1.0f : std::abs(gridLength); }

bool IsBloodMask(const engine::SpriteRenderer& renderer) {
    return renderer.Name() == BackgroundWindow::kMaskName && renderer.SortingLayer == "Decal";
}

}  // namespace

void Block::OnCreate() {
    _blockView = Get<BlockView>();
    _physicsGizmos = PhysicsGizmos::Instance();
    PhysicalEntity2D::OnCreate();
}

void Block::Accept(IEntityVisitor& visitor) { visitor.Visit(*this); }

bool Block::IsSimpleBlock() const { return !IsFigureRoot(Object()) && !IsWeldedBlock(Object()); }

bool Block::IsParentBlock() const { return IsFigureRoot(Object()); }

bool Block::IsHitByHand() const {
    // Anything held that is not a Block counts as nothing held.
    const auto held = _physicalEntityControls ? _physicalEntityControls->entity.As<Block>() : nullptr;
    return held && held->Object().IsWithin(Object());
}

bool Block::CheckDestroy(Ref<BlockView> block, Ref<BlockView>& result) {
    const bool isInFigure = block && (IsFigureRoot(block->Object()) || IsWeldedBlock(block->Object()));
    result = isInFigure ? block : nullptr;
    return isInFigure;
}

void Block::OnUpdate() {
    if (_blockView && _blockView->IsFallenBlock && _physicalEntityControls && _physicalEntityControls->IsReleased()) {
        if (const auto grip = Get<engine::TargetJoint>()) grip->SetEnabled(false);
    }
    if (isCollapsedLever) UpdateLeverSettling();
}

bool Block::IsIdle() const {
    return hitCooldownNow <= 0.0f && !isCollapsedLever && !(_blockView && _blockView->IsFallenBlock);
}

void Block::MarkCollapsedLever() {
    isCollapsedLever = true;
    Wake();
}

// Looks at the speed only when more than 0.25 s have added up: at 0.1 s a frame, on the third. The
// clock is zeroed before the look, so a block marked again later starts a full interval. Without a
// carrying body the block stays a lever.
void Block::UpdateLeverSettling() {
    _timeAmount += Time::Delta();
    if (_timeAmount <= kSettleCheckSeconds) return;
    _timeAmount = 0.0f;
    const auto body = FindCarryingBody(Object());
    if (body && body->Speed() < kSettledSpeed) isCollapsedLever = false;
}

// Not while the recorder moves it: each small step of a replay would be snapped back. Where the block is as the snap
// last found it, nothing is done whatever its body, and the body is not looked at.
void Block::OnLateFrame() {
    if (_snappedPose == CurrentPose()) return;
    if (moveByGrid && Body && Body->IsDynamic() && Body->IsFrozen()) SnapToGrid();
}

Block::SnappedPose Block::CurrentPose() const { return {Position(), Object().Angle(), gridSize, gridOffset}; }

Vec2 Block::NearestGridPoint(Vec2 point) const {
    return engine::SnapToGrid(point, {CellLength(gridSize.x), CellLength(gridSize.y)}, gridOffset);
}

void Block::SnapToGrid() {
    const SnappedPose now = CurrentPose();
    // Before the first snap the remembered pose is empty and equals nothing, so the check runs.
    if (_snappedPose == now) return;
    const Vec2 position = NearestGridPoint(now.position);
    const float angle = engine::SnapToRightAngle(now.angle);
    const Vec2 error = glm::abs(position - now.position);
    const bool isInPlace = std::max(error.x, error.y) <= kSnapPositionTolerance &&
                           std::abs(engine::DeltaAngle(now.angle, angle)) <= kSnapAngleTolerance;
    // The pose is remembered as read back, not as computed, because the comparison is exact. With
    // cells of 1 and an offset of 0.5, a block at 2.3 is moved to 2.5 in one call and remembered
    // by the next that finds it there. An angle of 89.95 degrees is within tolerance and stays as
    // it is.
    if (isInPlace) {
        _snappedPose = now;
    } else {
        Object().SetPose(position, angle);
    }
}

void Block::HandleDeath() {
    const auto collapse = engine::Find<CollapseFigure>();
    if (collapse && _blockView) collapse->HandleBlockDeath(_blockView, true);
    // The collapse may have destroyed this block already, and then nothing is left to do here.
    if (IsDestroyed()) return;

    const auto batch = BoomController::Instance();
    if (!batch->IsContains(this)) {
        CreateParticle(CaptureRemains(), this, true);
        return;
    }
    // The remains are captured now, as the lambda is made, because the block may be gone when it
    // runs. The count is raised before it is read, so the block counts itself; without a boom
    // there is no limit.
    batch->AddParticle([remains = CaptureRemains(), self = Ref(this)](Ref<Boom> boom) {
        if (boom) boom->Increase();
        CreateParticle(remains, self, !boom || boom->BoomIndex < kBurstLimitPerBlast);
    });
}

Block::Remains Block::CaptureRemains() const {
    Remains remains{piecesPrefab, Position(), Object().Angle(), Object().LocalScale()};
    // Here the renderer list stays unset, and the pieces appear without Init. A block that has a
    // view but no blood masks gets an empty list instead, and Init still runs.
    if (!_blockView) return remains;
    remains.bloodId = _blockView->BloodId;
    remains.spriteRenderers = GetAllInChildren<engine::SpriteRenderer>();
    std::erase_if(*remains.spriteRenderers, [](const auto& renderer) { return !IsBloodMask(*renderer); });
    return remains;
}

// A block killed by a blast comes here a frame after its death, and may be gone by then.
void Block::CreateParticle(const Remains& remains, Ref<Block> blockReference, bool isCreated) {
    const bool bursts = remains.piecesPrefab && isCreated;
    const auto pieces =
        bursts ? ParticleController::Instance()->Create(remains.piecesPrefab, remains.position) : nullptr;
    if (pieces) {
        pieces->SetPose(remains.position, remains.rotation);
        pieces->SetLocalScale(remains.localScale);
        const auto controller = pieces->Get<PiecesController>();
        if (controller && remains.spriteRenderers && blockReference) {
            controller->Init(*remains.spriteRenderers, remains.bloodId, blockReference);
        }
    }
    // Comes last, since Init above is handed the block itself. The call names the base class
    // because a virtual one would end up in Block::HandleDeath again.
    if (blockReference) blockReference->PhysicalEntity2D::HandleDeath();
}
