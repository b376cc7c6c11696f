#pragma once

#include "game/interaction/items/item_type.h"
#include "game/prelude.h"

namespace engine {
class Sprite;
}

class BaseItemView;
class BlockLibraryItem;
class CharacterLibraryItem;
class FirearmLibraryItem;
class SyringesLibraryItem;
class TransportLibraryItem;
class TransportView;
class WeaponLibraryItem;

class IBaseLibraryItemVisitor {
public:
    virtual ~IBaseLibraryItemVisitor() = default;

    virtual void Visit(CharacterLibraryItem& item) = 0;
    virtual void Visit(WeaponLibraryItem& item) = 0;
    virtual void Visit(BlockLibraryItem& item) = 0;
    virtual void Visit(TransportLibraryItem& item) = 0;
    virtual void Visit(FirearmLibraryItem& item) = 0;
    virtual void Visit(SyringesLibraryItem& item) = 0;
};

// Something that the player can spawn. Its Name is its key, and may start with a sorting prefix such as "01_".
class BaseLibraryItem : public engine::Asset {
public:
    // The view at the root of the template's prototype.
    Ref<BaseItemView> Template;
    // The icon.
    Ref<engine::Sprite> Sprite;

    virtual ItemType Type() const = 0;
    virtual void Accept(IBaseLibraryItemVisitor& visitor) = 0;
};

// "03_Wood Box" gives "Wood Box".
std::string_view WithoutSortingPrefix(std::string_view name);

// An item whose icon is scaled, and turned by an angle in degrees.
struct IRotationBaseLibraryItem {
    float Scale = 1.0f;
    float Rotation = 0.0f;
};

template <typename Self, ItemType kType>
class LibraryItemOfType : public BaseLibraryItem {
public:
    ItemType Type() const override { return kType; }
    void Accept(IBaseLibraryItemVisitor& visitor) override { visitor.Visit(static_cast<Self&>(*this)); }
};

class CharacterLibraryItem : public LibraryItemOfType<CharacterLibraryItem, ItemType::Character> {};

class WeaponLibraryItem : public LibraryItemOfType<WeaponLibraryItem, ItemType::Weapon> {
public:
    float Rotation = 0.0f;
};

class BlockLibraryItem : public LibraryItemOfType<BlockLibraryItem, ItemType::Block>,
                         public IRotationBaseLibraryItem {};

class FirearmLibraryItem : public LibraryItemOfType<FirearmLibraryItem, ItemType::Firearm>,
                           public IRotationBaseLibraryItem {
public:
    FirearmLibraryItem() { Scale = 0.0f; }
};

class SyringesLibraryItem : public LibraryItemOfType<SyringesLibraryItem, ItemType::Syringes> {};

class TransportLibraryItem : public LibraryItemOfType<TransportLibraryItem, ItemType::Transport>,
                             public IRotationBaseLibraryItem {
public:
    // Empty when the template is not a vehicle.
    Ref<TransportView> TransportTemplate() const;
};
