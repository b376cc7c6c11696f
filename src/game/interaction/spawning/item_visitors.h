#pragma once

#include "game/interaction/items/item_visitor.h"
#include "game/prelude.h"

class ItemGameplay;

// A new character floats, and passes through things, until it is placed.
class CreateItemVisitor : public IBaseItemVisitor {
public:
    using IBaseItemVisitor::Visit;
    void Visit(CharacterView& character) override;
};

// A placed character gets its weight back, and a placed block joins the construction that it touches.
class PlaceItemVisitor : public IBaseItemVisitor {
public:
    using IBaseItemVisitor::Visit;
    void Visit(CharacterView& character) override;
    void Visit(BlockView& block) override;
};

// Gives an item an opacity: a character fades to it, anything else takes it at once.
class AppearItemVisitor : public IBaseItemVisitor {
public:
    AppearItemVisitor(ItemGameplay& itemGameplay, float alpha) : _itemGameplay(itemGameplay), _alpha(alpha) {}

    using IBaseItemVisitor::Visit;
    void Visit(CharacterView& character) override;

private:
    void VisitOther() override;

    ItemGameplay& _itemGameplay;
    float _alpha;
};
