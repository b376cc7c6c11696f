#include "game/entities/blocks/block_parameters.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/constructions/blocks/block_view.h"
#include "game/constructions/figures/freeze_blocks_controller.h"
#include "game/entities/blocks/block.h"
#include "game/entities/blocks/block_hierarchy.h"
#include "game/entities/blocks/parent_collider_aggregator.h"
#include "game/entities/room/background_controller.h"
#include "game/entities/room/background_window.h"
#include "game/weapons/bombs/bomb.h"

using Game::Core::EntityParam;
namespace ParamKey = Game::Core::ParamKey;

namespace {

// The open space between the borders: each border bounds it on the side of the room's middle that it lies on.
std::optional<engine::Rect> OpenSpace() {
    const Ref<BackgroundController> background = BackgroundController::Instance();
    std::vector<engine::Rect> borders;
    for (const Ref<BaseBorderView>& border : background ? background->Borders() : std::vector<Ref<BaseBorderView>>{}) {
        if (const auto collider = border ? border->Get<engine::Collider>() : nullptr)
            borders.push_back(collider->Bounds());
    }
    if (borders.empty()) return std::nullopt;
    engine::Rect space = borders.front();
    for (const engine::Rect& bounds : borders) space = space.Union(bounds);
    const Vec2 middle = space.Center();
    for (const engine::Rect& bounds : borders) {
        for (int axis = 0; axis < 2; ++axis) {
            if (bounds.Max[axis] < middle[axis]) space.Min[axis] = std::max(space.Min[axis], bounds.Max[axis]);
            if (bounds.Min[axis] > middle[axis]) space.Max[axis] = std::min(space.Max[axis], bounds.Min[axis]);
        }
    }
    return space;
}

// What moves `item` back between the borders: the wall would hold a part that was put past its middle, and push it
// out on the far side. Where the item is wider than the room it is centred in it.
Vec2 StepIntoRoom(const SceneObject& item) {
    const std::optional<engine::Rect> space = OpenSpace();
    std::optional<engine::Rect> extent;
    for (const auto& collider : item.GetAllInChildren<engine::Collider>()) {
        if (!collider->IsEnabled() || collider->IsTrigger()) continue;
        extent = extent ? extent->Union(collider->Bounds()) : collider->Bounds();
    }
    if (!space || !extent) return {};
    Vec2 step{};
    for (int axis = 0; axis < 2; ++axis) {
        if (extent->Size()[axis] > space->Size()[axis]) {
            step[axis] = space->Center()[axis] - extent->Center()[axis];
        } else {
            step[axis] = std::max(0.0f, space->Min[axis] - extent->Min[axis]) -
                         std::max(0.0f, extent->Max[axis] - space->Max[axis]);
        }
    }
    return step;
}

}  // namespace

void BlockParameters::OnCreate() {
    block = Get<Block>();
    if (const auto bomb = Get<Bomb>()) _explosionParametrsHandler.emplace(bomb, this);
    EntityParameters::OnCreate();
    if (_explosionParametrsHandler) _explosionParametrsHandler->EnsureDefaultsOnce();
}

void BlockParameters::OnStart() {
    EnsureSpriteRenderers();
    if (block) UpdateScaleParameter();
}

void BlockParameters::OnLateFrame() {
    if (!block) return;
    if (IsTurnedInHand()) {
        // A turn in the player's hand froze the block's rotation, and the hold keeps it frozen until it ends. The
        // lock's constraints are what the body gets back then.
        block->constraints = engine::Constraints::None;
        block->Body->WakeUp();
    } else {
        SetLocked(block->moveByGrid);
    }
    if (block->moveByGrid != _previousMoveByGrid) UpdateScaleParameter();
}

bool BlockParameters::IsParentBlock() const { return IsFigureRoot(Object()); }

bool BlockParameters::IsTurnedInHand() const {
    return !block->moveByGrid && block->Body &&
           engine::HasAny(block->Body->Constraints(), engine::Constraints::FreezeRotation) && block->IsHitByHand();
}

void BlockParameters::SetLocked(bool isLocked) {
    block->SetConstrains(isLocked ? engine::Constraints::FreezeAll : engine::Constraints::None);
    block->moveByGrid = isLocked;
}

void BlockParameters::UpdateScaleParameter() {
    _previousMoveByGrid = block->moveByGrid;
    const int index = FindIndex(ParamKey::kScale);
    if (block->moveByGrid) {
        if (index >= 0) parameters.erase(parameters.begin() + index);
    } else if (index < 0) {
        const int row = parameters.empty() ? 0 : 1;
        parameters.insert(parameters.begin() + row, EntityParam::Standard(ParamKey::kScale));
        InitializeSlider(row);
    }
}

// A figure grows about its root, and its far blocks may land in a wall or beyond it: it steps back into the room.
void BlockParameters::ApplyScale(float v) {
    EntityParameters::ApplyScale(v);
    if (!target) return;
    if (const Vec2 step = StepIntoRoom(*target); step != Vec2{}) target->SetPosition(target->Position() + step);
}

void BlockParameters::EnsureSpriteRenderers() {
    engine::EraseDestroyed(_spriteRenderers);
    if (!_spriteRenderers.empty()) return;
    const auto first = GetInChildren<engine::SpriteRenderer>();
    const auto mask = BackgroundWindow::FindMask(Object(), Inactive::Skip);
    if (first) _spriteRenderers.push_back(first);
    if (mask && mask != first) _spriteRenderers.push_back(mask);
}

void BlockParameters::ApplyFreeze() {
    if (!block || !FindCarryingBody(Object())) return;
    const auto view = IsWorkingFreeze ? Get<BlockView>() : nullptr;

    if (block->IsFrozen()) {
        if (view) FreezeBlocksController::Instance()->Freeze(view);
        SetLocked(false);
        return;
    }
    auto figure = FindLargestFigureInCluster(view);
    // A hole can cut a welded block off from its root's cluster. Locked alone, it would still be carried about.
    if (!figure && view && IsWeldedBlock(Object())) figure = Object().Root().Get<BlockView>();
    if (const auto root = figure ? figure->Get<Block>() : nullptr) {
        // Dissolves the figure and then locks each of its blocks, this one included.
        FreezeBlocksController::Instance()->Unfreeze(root);
        return;
    }
    SetLocked(true);
}

void BlockParameters::ApplySliderInternal(const EntityParam& p, float v) {
    if (_explosionParametrsHandler) _explosionParametrsHandler->ApplySliderInternal(p, v);
    EntityParameters::ApplySliderInternal(p, v);
}

void BlockParameters::ApplyGravity(float v) {
    if (const auto body = FindCarryingBody(Object())) body->SetGravityScale(v);
}

void BlockParameters::ApplyFlipHorizontal(float v) {
    EnsureSpriteRenderers();
    if (IsParentBlock()) {
        // A block can come out of a mirrored figure mirrored, without ever having been flipped itself.
        EntityParameters::IsFlippedHorizontally = target->LocalScale().x < 0.0f;
        EntityParameters::ApplyFlipHorizontal(v);
        return;
    }
    isFlippedHorizontally = !isFlippedHorizontally;
    for (const auto& renderer : _spriteRenderers) renderer->FlipX = isFlippedHorizontally;
}

void BlockParameters::ApplyFlipVertical(float /*v*/) {
    EnsureSpriteRenderers();
    isFlippedVertically = !isFlippedVertically;
    if (!IsParentBlock()) {
        for (const auto& renderer : _spriteRenderers) renderer->FlipY = isFlippedVertically;
        return;
    }
    MirrorBlocksVertically();
    if (const auto aggregator = Get<ParentColliderAggregator>()) aggregator->ReloadColliders();
}

void BlockParameters::MirrorBlocksVertically() {
    const auto views = GetAllInChildren<BlockView>();
    if (views.empty()) return;
    std::vector<Vec2> positions;
    positions.reserve(views.size());
    for (const auto& view : views) positions.push_back(view->Position());
    const auto [lowest, highest] = std::ranges::minmax(positions, {}, [](Vec2 position) { return position.y; });

    // Parents come before their children, so each block is put right after whatever carries it has moved.
    for (std::size_t i = 0; i < views.size(); ++i) {
        views[i]->Object().SetPosition({positions[i].x, lowest.y + highest.y - positions[i].y});
    }
}

void BlockParameters::ApplyExplosionDefense() {
    EntityParameters::ApplyExplosionDefense();
    if (!IsParentBlock()) return;
    Log::Info("ApplyExplosionDefense {} (BlockView)", Name());
    for (const auto& view : GetAllInChildren<BlockView>()) {
        if (const auto others = view->Get<EntityParameters>()) {
            others->IsExplosionDefenseEnabled = IsExplosionDefenseEnabled;
        }
    }
}

void BlockParameters::ApplyActivate() {
    EntityParameters::ApplyActivate();
    OnActivate.Raise();
}
