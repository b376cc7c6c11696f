#include "game/entities/blocks/block_parameters.h"

#include "engine/render/sprite_renderer.h"
#include "game/constructions/blocks/block_view.h"
#include "game/constructions/figures/freeze_blocks_controller.h"
#include "game/entities/blocks/block.h"
#include "game/entities/blocks/block_hierarchy.h"
#include "game/entities/blocks/parent_collider_aggregator.h"
#include "game/entities/room/background_window.h"
#include "game/weapons/bombs/bomb.h"

using Game::Core::EntityParam;
namespace ParamKey = Game::Core::ParamKey;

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
    SetLocked(block->moveByGrid);
    if (block->moveByGrid != _previousMoveByGrid) UpdateScaleParameter();
}

bool BlockParameters::IsParentBlock() const { return IsFigureRoot(Object()); }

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
