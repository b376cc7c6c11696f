#pragma once

#include "game/entities/blocks/block.h"

// A block with a front, which either kind of horizontal flip turns round.
class FacingBlock : public Block {
public:
    // The first one in the hierarchy when left empty.
    Ref<engine::SpriteRenderer> _spriteRenderer;

    bool IsMirrored() const;
    // A unit vector.
    Vec2 Facing() const { return IsMirrored() ? -Object().Right() : Object().Right(); }

    void OnCreate() override;
};
