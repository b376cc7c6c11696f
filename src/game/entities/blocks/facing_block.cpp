/*
 * Settles which way a block faces: a negative world x scale or a flipped sprite mirrors it, and
 * both together still count as mirrored.
 */
#include "game/entities/blocks/facing_block.h"

#include "engine/render/sprite_renderer.h"

void FacingBlock::OnCreate() {
    Block::OnCreate();
    if (!_spriteRenderer) _spriteRenderer = GetInChildren<engine::SpriteRenderer>();
}

bool FacingBlock::IsMirrored() const {
    return Object().WorldScale().x < 0.0f || (_spriteRenderer && _spriteRenderer->FlipX);
}
