#pragma once

#include <optional>

#include "game/entities/parameters/entity_parameters.h"
#include "game/weapons/bombs/explosion_parametrs_handler.h"

class Block;

namespace engine {
class SpriteRenderer;
}

// The parameters of a block. Freezing locks it to the grid, releasing welds its construction into one figure, and the
// rest acts on the whole figure. Only a free block can be scaled.
class BlockParameters : public Game::Core::EntityParameters {
public:
    // What the flips of a single block mirror; found when left empty.
    std::vector<Ref<engine::SpriteRenderer>> _spriteRenderers;
    Event<> OnActivate;
    // While false, "freeze" toggles this block alone.
    bool IsWorkingFreeze = true;

    // The flips of a single block's sprites.
    bool IsFlippedVertically() const { return isFlippedVertically; }
    bool IsFlippedHorizontally() const { return isFlippedHorizontally; }
    bool IsParentBlock() const;

    void OnCreate() override;
    void OnStart() override;

protected:
    void ApplySliderInternal(const Game::Core::EntityParam& p, float v) override;
    void ApplyScale(float v) override;
    void ApplyGravity(float v) override;
    void ApplyFlipVertical(float v) override;
    void ApplyFlipHorizontal(float v) override;
    void ApplyExplosionDefense() override;
    void ApplyFreeze() override;
    void ApplyActivate() override;

private:
    void OnLateFrame() override;

    void EnsureSpriteRenderers();
    void UpdateScaleParameter();
    void MirrorBlocksVertically();
    void SetLocked(bool isLocked);
    // Held by the player, free of the grid, and with the rotation that a turn of the hand left frozen.
    bool IsTurnedInHand() const;

    Ref<Block> block;
    bool isFlippedVertically = false;
    bool isFlippedHorizontally = false;
    bool _previousMoveByGrid = false;
    // Only on a block that is a bomb.
    std::optional<ExplosionParametrsHandler> _explosionParametrsHandler;
};
