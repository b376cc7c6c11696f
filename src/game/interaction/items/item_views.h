#pragma once

#include "game/entities/core/base_item_view.h"
#include "game/interaction/items/item_visitor.h"

// The views that only tell an item's kind. Weapons, characters and blocks have their own headers.

class TransportView : public BaseItemView {
public:
    void Accept(IBaseItemVisitor& visitor) override { visitor.Visit(*this); }
};

class BombView : public BaseItemView {
public:
    void Accept(IBaseItemVisitor& visitor) override { visitor.Visit(*this); }
};

class SyringeView : public BaseItemView {
public:
    void Accept(IBaseItemVisitor& visitor) override { visitor.Visit(*this); }
};

// An item of no other kind.
class ItemView : public BaseItemView {
public:
    void Accept(IBaseItemVisitor& visitor) override { visitor.Visit(*this); }
};
