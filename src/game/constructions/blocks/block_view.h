#pragma once

#include "game/constructions/blocks/block_view_set.h"
#include "game/entities/core/base_item_view.h"

class Block;

// The item view of a block.
class BlockView : public BaseItemView {
public:
    // The length of the rays that look for neighbours.
    float _distance = 1.0f;
    // It stands frozen on the floor.
    bool IsGrounded = false;
    // It belongs to a lever that has fallen.
    bool IsFallenBlock = false;
    // The stencil id of its blood mask.
    int BloodId = 0;

    void Accept(IBaseItemVisitor& visitor) override;

    Ref<class Block> Block();
    // The ids of the masks that may draw on it.
    const std::vector<int>& AvailableMasks() const { return _availableMasks; }
    void AddAvailableMask(int itemKey) { _availableMasks.push_back(itemKey); }

private:
    std::vector<int> _availableMasks;
};
