#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/gl/batcher.h"

namespace engine::gl {

// Draws a camera's items, with each mark confined to its masks.
//
// Stencil ids are any integers, and the buffer has 8 bits. So in each picture only the ids that marks use get a slot,
// and all other masks write 0. Ids beyond the slots share one value, and each of their marks picks its own pixels out
// of it by replaying the masks under it: slower, but two ids never alias.
class ScenePass {
public:
    explicit ScenePass(Batcher& batcher) : _batcher(batcher) {}

    void Draw(std::span<const DrawItem> items);

private:
    int SlotOf(int stencilId) const;
    void DrawMask(const DrawItem& mask);
    void DrawMark(const DrawItem& mark, std::span<const DrawItem> earlier);
    void DrawQuads(const DrawItem& item, const Brush& brush);

    Batcher& _batcher;
    // Sorted; an id's place gives its slot.
    std::vector<int> _markedIds;
};

}  // namespace engine::gl
