/*
 * Makes blocks from item templates and registers them with the ItemController, which is also where
 * BlockAt looks for them. BuildPlan turns rows of text into such blocks through Cell.
 */
#include "playtest/block_plans.h"

#include "game/constructions/blocks/block_view.h"
#include "game/interaction/items/item_controller.h"

namespace playtest {

Ref<BlockView> PutBlock(std::string_view item, Vec2 position, float angle) {
    const auto recipe = Resources::Require<engine::Template>("Items/" + std::string(item));
    SceneObject& object = recipe->Instantiate({.Position = position, .Angle = angle});
    // Removed items are known by name.
    object.Name += "#" + std::to_string(object.Id());
    const Ref<BlockView> block = object.Get<BlockView>();
    ItemController::Instance()->Add(nullptr, block);
    return block;
}

BlockList BuildPlan(std::initializer_list<std::string_view> rows) {
    BlockList blocks;
    for (int row = 0; row < std::ssize(rows); ++row) {
        // Reads the rows from the last to the first. For {"T#", "##"}, row 0 is "##" and the TNT
        // lands in column 0 of row 1, at (0.5, -2.5). Rows may differ in length.
        const std::string_view cells = std::rbegin(rows)[row];
        for (int column = 0; column < std::ssize(cells); ++column) {
            if (cells[column] == '#') blocks.push_back(PutBlock("Stone", Cell(column, row)));
            if (cells[column] == 'T') blocks.push_back(PutBlock("TNT", Cell(column, row)));
        }
    }
    return blocks;
}

Ref<BlockView> BlockAt(int column, int row) {
    const engine::Rect cell = engine::Rect::Around(Cell(column, row), Vec2(1.0f));
    for (const Ref<BlockView>& block : ItemController::Instance()->GetViewsBy<BlockView>()) {
        // Goes by where a block is now, not where it was put; the first match wins.
        if (cell.Contains(block->Position())) return block;
    }
    return {};
}

}  // namespace playtest
