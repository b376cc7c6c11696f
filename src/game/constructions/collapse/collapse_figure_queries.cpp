/*
 * Answers where a block stands in the structure, using the levers and towers of the last analysis
 * without asking for a new one. The lever queries start from the first lever that holds the block
 * and narrow down a copy of its members, so the stored sets stay unchanged. Without an analysis,
 * or for a block that belongs nowhere, the answer is false, zero or an empty list.
 */
#include "game/constructions/collapse/collapse_figure.h"

#include "game/constructions/blocks/block_view.h"
#include "game/constructions/structure/draw_levers.h"
#include "game/constructions/structure/draw_towers.h"

SharedBlockSet CollapseFigure::LeverOf(Ref<BlockView> block) const {
    return _analysis.drawLevers ? FirstSetHolding(_analysis.drawLevers->Levers(), block) : nullptr;
}

bool CollapseFigure::IsBlockFromLever(Ref<BlockView> block) const { return LeverOf(block) != nullptr; }

bool CollapseFigure::IsBlockFromTower(Ref<BlockView> block) const {
    return _analysis.drawTowers && _analysis.drawTowers->IsBlockInTowers(block);
}

float CollapseFigure::GetLeverWeight(Ref<BlockView> block) const {
    const SharedBlockSet lever = LeverOf(block);
    // A lever can only have come from drawLevers, so the pointer needs no second test here.
    return lever ? _analysis.drawLevers->WeightOf(lever) : 0.0f;
}

BlockList CollapseFigure::GetAllLeverBlocks(Ref<BlockView> block) const {
    const SharedBlockSet lever = LeverOf(block);
    return lever ? Existing(lever->blocks) : BlockList();
}

BlockList CollapseFigure::GetLeverBlocks(Ref<BlockView> block) const {
    BlockList blocks = GetAllLeverBlocks(block);
    std::erase_if(blocks, [this](Ref<BlockView> member) { return IsBlockFromTower(member); });
    return blocks;
}

BlockList CollapseFigure::GetConnectedLeverBlocks(Ref<BlockView> deleted) const {
    BlockList rest = GetAllLeverBlocks(deleted);
    std::erase(rest, deleted);
    // The search starts from the first remaining member that is in a tower. In a chain T-A-B-C
    // with T in the tower, deleting B cuts off C. If no tower member remains, nothing is held and
    // the list is empty.
    const auto fulcrum = std::ranges::find_if(rest, [this](Ref<BlockView> member) { return IsBlockFromTower(member); });
    return fulcrum == rest.end() ? BlockList() : ConnectedBlocks(*fulcrum, rest);
}

bool CollapseFigure::IsConnectWithBlockInLever(Ref<BlockView> block, Ref<BlockView> other) const {
    return DrawTowers::HasConnectionToBlock(block, other, GetAllLeverBlocks(block));
}

BlockList CollapseFigure::GetBlocksBetween(Ref<BlockView> from, Ref<BlockView> to) const {
    if (!from || !to) return {};
    const float left = std::min(from->Position().x, to->Position().x);
    const float right = std::max(from->Position().x, to->Position().x);
    // Only the lever of `from` is searched, and height plays no part. Between x = 1 and x = 4,
    // blocks at 2 and 3 stay, while those at 1 and 4 go, the two ends among them.
    BlockList blocks = GetAllLeverBlocks(from);
    std::erase_if(blocks,
                  [&](Ref<BlockView> block) { return block->Position().x <= left || block->Position().x >= right; });
    return blocks;
}

BlockList CollapseFigure::GetConnectBlocksBetween(Ref<BlockView> from, Ref<BlockView> to) const {
    BlockList group = GetBlocksBetween(from, to);
    // The strict bounds have dropped `from`, so it is put back as the start of the walk and taken
    // out of the result.
    group.push_back(from);
    BlockList connected = ConnectedBlocks(from, group);
    std::erase(connected, from);
    return connected;
}

BlockList CollapseFigure::GetTowerBlocks(Ref<BlockView> deleted) const {
    if (!IsBlockFromTower(deleted)) return {};
    // The test above guarantees that drawTowers exists and that a tower holds the block.
    BlockList blocks = Existing(_analysis.drawTowers->TowerOf(deleted)->blocks);
    std::erase_if(blocks, [&](Ref<BlockView> block) { return block->Position().y <= deleted->Position().y; });
    return blocks;
}
