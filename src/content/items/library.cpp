#include "content/items/library.h"

#include "engine/render/sprite.h"
#include "game/entities/core/base_item_view.h"
#include "game/interaction/library/library_item.h"

namespace content {
namespace {

std::string TemplatePath(const ItemListing& listing) { return fmt::format("Items/{}", listing.Name); }

std::string AssetPath(const ItemListing& listing) {
    const std::string prefix = listing.Order > 0 ? fmt::format("{:02}_", listing.Order) : "";
    return fmt::format("Library/{}/{}{}", ItemTypeName(listing.Type), prefix, listing.Name);
}

template <typename Item>
void DefineAsset(const ItemListing& listing) {
    Resources::Define<Item>(AssetPath(listing), [path = TemplatePath(listing), icon = std::string(listing.Icon),
                                                 angle = listing.IconAngle](Item& item) {
        item.Template = Resources::Require<engine::Template>(path)->Get<BaseItemView>();
        if (!item.Template) throw engine::AssetError("The template \"" + path + "\" has no item view on its root");
        item.Sprite = engine::LoadSprite(icon);
        if constexpr (std::derived_from<Item, IRotationBaseLibraryItem>) {
            item.Scale = 1.0f;
            item.Rotation = angle;
        }
    });
}

}  // namespace

void DefineItem(const ItemListing& listing, engine::Template::Builder build) {
    engine::DefineTemplate(TemplatePath(listing), std::move(build));
    switch (listing.Type) {
        case ItemType::Character: return DefineAsset<CharacterLibraryItem>(listing);
        case ItemType::Weapon: return DefineAsset<WeaponLibraryItem>(listing);
        case ItemType::Block: return DefineAsset<BlockLibraryItem>(listing);
        case ItemType::Firearm: return DefineAsset<FirearmLibraryItem>(listing);
        case ItemType::Syringes: return DefineAsset<SyringesLibraryItem>(listing);
        case ItemType::Transport: return DefineAsset<TransportLibraryItem>(listing);
    }
}

}  // namespace content
