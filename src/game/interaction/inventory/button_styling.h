#pragma once

#include "game/interaction/library/library_item.h"

class ItemButton;

// Turns and scales the icon of a new inventory button as its kind of item asks, and fills a syringe's with its liquid.
class ButtonBaseLibraryItemVisitor : public IBaseLibraryItemVisitor {
public:
    explicit ButtonBaseLibraryItemVisitor(ItemButton& itemButton) : _itemButton(itemButton) {}

    void Visit(CharacterLibraryItem& /*item*/) override {}
    void Visit(WeaponLibraryItem& /*item*/) override {}
    void Visit(BlockLibraryItem& item) override { Pose(item); }
    void Visit(TransportLibraryItem& item) override { Pose(item); }
    void Visit(FirearmLibraryItem& item) override { Pose(item); }
    void Visit(SyringesLibraryItem& item) override;

private:
    void Pose(const IRotationBaseLibraryItem& pose);

    ItemButton& _itemButton;
};
