/*
 * Registers each item as two resources: a template that builds the object, and a library asset
 * that holds the template's item view and the icon. The asset finds its template by path, and both
 * sides get that path from the same helper. The item's type decides the class of the asset, its
 * folder and whether the template gets a crosshair.
 */
#include "content/items/library.h"

#include "content/ui/theme.h"
#include "engine/render/sprite_renderer.h"
#include "game/entities/core/base_item_view.h"
#include "game/interaction/grab/crosshair_view.h"
#include "game/interaction/library/library_item.h"

namespace content {
namespace {

constexpr float kCrosshairScale = 0.6f;

std::string TemplatePath(const ItemListing& listing) { return fmt::format("Items/{}", listing.Name); }

std::string AssetPath(const ItemListing& listing) {
    // Two digits keep the names in order when sorted as text: "03_" comes before "10_", which a
    // bare "3_" would not. From 100 on this breaks, as "100_" sorts before "11_".
    const std::string prefix = listing.Order > 0 ? fmt::format("{:02}_", listing.Order) : "";
    return fmt::format("Library/{}/{}{}", ItemTypeName(listing.Type), prefix, listing.Name);
}

// What is small enough to be aimed shows the point that it turns about.
bool HasCrosshair(ItemType type) {
    return type == ItemType::Weapon || type == ItemType::Firearm || type == ItemType::Syringes;
}

void AddCrosshair(SceneObject& root) {
    SceneObject& mark = root.AddChild("Crosshair");
    mark.SetActive(false);
    mark.SetLocalScale(kCrosshairScale);
    auto& renderer = mark.Add<engine::SpriteRenderer>(engine::LoadSprite("effects/crosshair"));
    renderer.SortingLayer = "Foreground";
    renderer.Color = theme::kAmber;
    // The view goes on the root while the mark, still inactive, is a child, so the mark can be
    // switched without touching the item.
    root.Add<CrosshairView>()._image = mark;
}

template <typename Item>
void DefineAsset(const ItemListing& listing) {
    // Path and icon are copied into strings, since the listing holds only views and the function
    // may run after they are gone.
    Resources::Define<Item>(AssetPath(listing), [path = TemplatePath(listing), icon = std::string(listing.Icon),
                                                 angle = listing.IconAngle](Item& item) {
        item.Template = Resources::Require<engine::Template>(path)->Get<BaseItemView>();
        // Thrown when the asset is filled, not when the item is defined, so a builder that forgets
        // the view goes unnoticed until then.
        if (!item.Template) throw engine::AssetError("The template \"" + path + "\" has no item view on its root");
        item.Sprite = engine::LoadSprite(icon);
        // For item classes without a rotation the listing's IconAngle has no effect.
        if constexpr (std::derived_from<Item, IRotationBaseLibraryItem>) {
            item.Scale = 1.0f;
            item.Rotation = angle;
        } else {
            static_cast<void>(angle);
        }
    });
}

}  // namespace

void DefineItem(const ItemListing& listing, engine::Template::Builder build) {
    engine::DefineTemplate(TemplatePath(listing), [build = std::move(build), type = listing.Type](SceneObject& root) {
        build(root);
        // Comes after the builder, so the crosshair is added to a finished root.
        if (HasCrosshair(type)) AddCrosshair(root);
    });
    // There is no default case: a new item type needs its own line, or its items get a template
    // but no library asset.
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
