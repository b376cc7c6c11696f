/*
 * Fills the blocks tab from one table. Each row of kBlocks carries its pictures, substance,
 * collider box and a build function, and DefineBlocks registers one item per row whose callback
 * passes the new root and the row to that function. The builders stack: AddBlock lays down sprite,
 * body, box, entity and view, AddGridBlock freezes that and ties it to the grid, and the builders
 * for TNT, door and cart add their own parts afterwards. The bed does not go through AddBlock.
 */
#include "content/blocks/blocks.h"

#include "content/items/item_kit.h"
#include "content/items/library.h"
#include "content/weapons/explosives.h"
#include "game/constructions/blocks/block_view.h"
#include "game/entities/blocks/block_parameters.h"
#include "game/entities/blocks/cart_entity.h"
#include "game/entities/blocks/door_entity.h"
#include "game/entities/blocks/obsidian.h"
#include "game/entities/blocks/tnt_block_view.h"
#include "game/entities/furniture/bed_entity.h"
#include "game/interaction/items/item_views.h"
#include "game/interaction/spawning/item_gameplay.h"

namespace content {
namespace {

// Holds views, not strings, so its text must outlive it; the literals in kBlocks do.
struct BlockKind {
    std::string_view name;
    std::string_view sprite;
    Substance substance;
    // The template under "Pieces/" that it bursts into.
    std::string_view pieces;
    // Gets its own row as the second argument, so one function can serve many rows.
    void (*build)(SceneObject& root, const BlockKind& kind);
    Vec2 size{1.0f, 1.0f};
    // The middle of the box, measured from the root.
    Vec2 center{};
    // Its sprite, unless the item is more than that one picture.
    std::string_view icon{};
};

template <typename Entity>
Entity& AddBlock(SceneObject& root, const BlockKind& kind) {
    AddSprite(root, kind.sprite, DrawOrder::kBlocks);
    root.Add<engine::RigidBody>();
    root.Add<engine::BoxCollider>(kind.size, kind.center);
    auto& block = AddEntity<Entity>(root, kind.substance);
    // TNT has no pieces and keeps the default piecesPrefab; without this check the lookup would
    // ask for the bare "Pieces/".
    if (!kind.pieces.empty())
        block.piecesPrefab = Resources::Require<engine::Template>("Pieces/" + std::string(kind.pieces));
    root.Add<BlockView>();
    return block;
}

// It follows the finger freely, and is locked to the grid where it is let go.
template <typename Entity>
Entity& AddGridBlock(SceneObject& root, const BlockKind& kind) {
    auto& block = AddBlock<Entity>(root, kind);
    block.moveByGrid = true;
    // Needs the body that AddBlock has just added. Frozen from the start, the block hangs where it
    // is put instead of falling.
    root.Get<engine::RigidBody>()->SetConstraints(engine::Constraints::FreezeAll);
    root.Add<ItemGameplay>()._block = block;
    return block;
}

// Thanks to the default, the bare name in the table means a plain Block; the obsidian row names
// its own entity.
template <typename Entity = Block>
void BuildGridBlock(SceneObject& root, const BlockKind& kind) {
    AddGridBlock<Entity>(root, kind);
    AddParameters<BlockParameters>(root);
}

void BuildTnt(SceneObject& root, const BlockKind& kind) {
    AddGridBlock<Block>(root, kind);
    root.Add<TntBlockView>();
    AddTntCharge(root);
    AddActivateButton(AddParameters<BlockParameters>(root));
}

void BuildDoor(SceneObject& root, const BlockKind& kind) {
    auto& door = AddGridBlock<DoorEntity>(root, kind);
    // The closed picture is also the sprite in the door's row, which is drawn first. Change the
    // two together.
    door._openSprite = engine::LoadSprite("blocks/door_open");
    door._closedSprite = engine::LoadSprite("blocks/door_closed");
    door._openSound = FindSound("world/door_open");
    door._closeSound = FindSound("world/door_close");
    // Far enough to find the floor, and the block above the lintel.
    root.Get<BlockView>()->_distance = 1.05f;
    AddActivateButton(AddParameters<BlockParameters>(root));
}

// Without AddGridBlock the body stays unfrozen, and there is no moveByGrid and no ItemGameplay.
void BuildLooseBlock(SceneObject& root, const BlockKind& kind) {
    AddBlock<Block>(root, kind);
    AddParameters<BlockParameters>(root);
}

// The grid offset is the height of the root above the underside of its box: 1.125 / 2 + 0.125 =
// 0.6875.
void BuildCart(SceneObject& root, const BlockKind& kind) {
    auto& cart = AddBlock<CartEntity>(root, kind);
    // Locked, it stands on the bottom of its cell.
    cart.gridOffset.y = kind.size.y / 2.0f - kind.center.y;
    // The wheels get no collider here; the cart rests on its own box.
    for (const float x : {-0.438f, 0.438f}) {
        // Above the cart's blood mask.
        auto& wheel = AddSpriteChild(root, "Wheel", {x, -0.438f}, "furniture/cart_wheel", DrawOrder::kBlocks + 2);
        auto& turning = wheel.Object().Add<CircleCart>();
        turning._rotationSpeed = 540.0f;
        turning._clockwise = false;
    }
    auto& parameters = AddParameters<BlockParameters>(root);
    AddActivateButton(parameters);
    parameters.applyActivate.Add(&cart, &CartEntity::Activate);
}

// Repeats the first steps of AddBlock, but adds an ItemView in place of a BlockView and does not
// read the row's pieces.
void BuildBed(SceneObject& root, const BlockKind& kind) {
    AddSprite(root, kind.sprite, DrawOrder::kBlocks);
    root.Add<engine::RigidBody>();
    root.Add<engine::BoxCollider>(kind.size, kind.center);
    // The two ends stand flush with the main box: their outer sides are at -1.375 and 1.375, half
    // of 2.75, and all three undersides are at about -0.563. Resize one and the others must
    // follow.
    root.Add<engine::BoxCollider>(Vec2(0.312f, 1.125f), Vec2(-1.219f, 0.0f));
    root.Add<engine::BoxCollider>(Vec2(0.312f, 0.875f), Vec2(1.219f, -0.125f));
    auto& bed = AddEntity<BedEntity>(root, kind.substance);
    bed._bounceCoefficient = 0.85f;
    // Otherwise every fidget of a sleeper is thrown back.
    bed._minBounceSpeed = 3.0f;
    bed.DealsCollisionDamage = false;
    AddParameters(root);
    root.Add<ItemView>();
}

// In the order of the tab.
constexpr BlockKind kBlocks[] = {
    {"Planks", "blocks/planks", {Materials::kPlanks}, "Planks", BuildGridBlock},
    {"Timber", "blocks/timber", {Materials::kTimber}, "Timber", BuildGridBlock},
    {"Stone", "blocks/stone", {Materials::kStone}, "Stone", BuildGridBlock},
    {"Brick", "blocks/brick", {Materials::kBrick}, "Brick", BuildGridBlock},
    {"Soil", "blocks/soil", {Materials::kSoil}, "Soil", BuildGridBlock},
    {"Sand", "blocks/sand", {Materials::kSand}, "Sand", BuildGridBlock},
    {"Glass", "blocks/glass", {Materials::kGlass}, "Glass", BuildGridBlock},
    {"Steel", "blocks/steel", {Materials::kSteel}, "Steel", BuildGridBlock},
    {"Obsidian", "blocks/obsidian", {Materials::kObsidian}, "Obsidian", BuildGridBlock<Obsidian>},
    {"TNT", "blocks/tnt", {Materials::kTnt}, "", BuildTnt},
    // It arrives closed, and its button shows it so.
    {"Door", "blocks/door_closed", {Materials::kTimber}, "Planks", BuildDoor, {1.0f, 2.0f}},
    {"Wood Box", "furniture/wood_box", {Materials::kPlanks, 0.8f}, "Planks", BuildLooseBlock},
    {"Cart",
     "furniture/cart",
     {Materials::kCart},
     "Steel",
     BuildCart,
     {1.625f, 1.125f},
     {0.0f, -0.125f},
     "furniture/cart_icon"},
    {"Bed", "furniture/bed", {Materials::kMattress, 2.0f}, "", BuildBed, {2.75f, 0.688f}, {0.0f, -0.219f}},
};

}  // namespace

void DefineBlocks() {
    int order = 0;
    // Must stay a reference. The callback captures the row itself, which is static and outlives
    // this function; a copy made for each round would be gone by the time it is called.
    for (const BlockKind& kind : kBlocks) {
        // Numbers run from 1 for Planks to 14 for Bed, so moving a row moves its item in the tab.
        // Only the cart has an icon of its own; the others fall back to their sprite.
        DefineItem({.Type = ItemType::Block,
                    .Name = kind.name,
                    .Order = ++order,
                    .Icon = kind.icon.empty() ? kind.sprite : kind.icon},
                   [&kind](SceneObject& root) { kind.build(root, kind); });
    }
}

}  // namespace content
