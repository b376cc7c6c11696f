/*
 * Poses the icon of a button by the item's own angle and scale, while a syringe gets one fixed
 * pose and a child image for its liquid. That image takes its colour from a renderer in the item's
 * template, and one item, picked by its exact name, gets a material as well.
 */
#include "game/interaction/inventory/button_styling.h"

#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphic.h"
#include "game/entities/core/base_item_view.h"
#include "game/interaction/inventory/item_button.h"

namespace {

constexpr IRotationBaseLibraryItem kSyringePose{.Scale = 0.48f, .Rotation = 45.0f};
constexpr Vec2 kLiquidPosition{-16.838f, 0.184f};
constexpr Vec2 kLiquidSize{94.188f, 119.487f};
constexpr Vec2 kLiquidScale{0.9099218f, 0.1515f};

// Gives the first renderer of that name, or an empty Ref when there is no template or no match.
Ref<engine::SpriteRenderer> FindLiquid(Ref<BaseItemView> syringe) {
    if (!syringe) return {};
    for (const auto& renderer : syringe->GetAllInChildren<engine::SpriteRenderer>()) {
        if (renderer->Name() == "Liquid") return renderer;
    }
    return {};
}

}  // namespace

void ButtonBaseLibraryItemVisitor::Pose(const IRotationBaseLibraryItem& pose) {
    SceneObject& icon = _itemButton.Icon->Object();
    icon.SetLocalAngle(pose.Rotation);
    icon.SetLocalScale(pose.Scale);
}

// Each call adds another child to the icon, so a button should be visited once.
void ButtonBaseLibraryItemVisitor::Visit(SyringesLibraryItem& item) {
    Pose(kSyringePose);

    SceneObject& liquid = _itemButton.Icon->Object().AddChild("Liquid");
    liquid.Add<ui::Box>().Place(ui::kCenter, kLiquidPosition, kLiquidSize);
    liquid.SetLocalScale(kLiquidScale);
    auto& image = liquid.Add<ui::Image>();
    image.BlocksPointers = false;
    // Without a source the image keeps its default colour.
    if (const auto source = FindLiquid(item.Template)) image.Color = source->Color;
    if (item.Name != "Rainbow Syringe Variant") return;
    if (const auto rainbow = Resources::Load<engine::MaterialAsset>("Materials/Rainbow")) {
        image.Material = rainbow->Material;
    }
}
