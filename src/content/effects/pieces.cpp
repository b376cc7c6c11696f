#include "content/effects/pieces.h"

#include "content/items/item_kit.h"
#include "engine/core/text.h"
#include "game/effects/pieces/piece_view.h"
#include "game/effects/pieces/pieces_controller.h"

namespace content {
namespace {

using namespace Materials;

constexpr std::string_view kBreakable[] = {kPlanks, kTimber, kStone, kBrick, kSoil, kSand, kGlass, kSteel, kObsidian};

struct Quarter {
    Vec2 position;
    float minAngle;
    float maxAngle;
};

// In the order of their sprites. The lower two fly sideways, clear of the floor and of those above.
constexpr Quarter kQuarters[] = {
    {{-0.25f, 0.25f}, 95, 135},
    {{0.25f, 0.25f}, 45, 85},
    {{-0.25f, -0.25f}, 135, 170},
    {{0.25f, -0.25f}, 10, 45},
};

// Too small for a fighter to pick up.
constexpr float kVolume = 0.1f;
// Enough to be thrown, not destroyed, by the blast that made it.
constexpr float kHitPoints = 250.0f;
constexpr float kThrowSpeed = 5.0f;
constexpr float kOutline = 0.125f;

Game::Core::PhysicalEntity2D& AddPiece(SceneObject& root, std::string_view material, int index) {
    SceneObject& piece = root.AddChild(fmt::format("{} Piece", material), kQuarters[index].position);
    const auto& renderer =
        AddSprite(piece, fmt::format("pieces/{}_{}", engine::ToLower(material), index + 1), DrawOrder::kPieces);
    piece.Add<engine::RigidBody>();
    piece.Add<engine::BoxCollider>(renderer.Sprite->Size() - kOutline);
    auto& entity = AddEntity(piece, {.Material = RubbleOf(material), .Volume = kVolume, .HitPoints = kHitPoints});
    entity.DealsCollisionDamage = false;
    AddParameters(piece);
    piece.Add<PieceView>();
    // It is thrown before its own creation hook has given it its mass.
    entity.OnValidate();
    return entity;
}

void BuildPieces(SceneObject& root, std::string_view material) {
    auto& controller = root.Add<PiecesController>();
    controller.material = LoadMaterial(RubbleOf(material));
    controller.impulseStrength = kThrowSpeed * kVolume * controller.material->Density;
    for (int i = 0; i < std::ssize(kQuarters); ++i) {
        controller.pieces.push_back({AddPiece(root, material, i), kQuarters[i].minAngle, kQuarters[i].maxAngle});
    }
}

}  // namespace

void DefinePieces() {
    for (const std::string_view material : kBreakable) {
        engine::DefineTemplate(fmt::format("Pieces/{}", material),
                               [material](SceneObject& root) { BuildPieces(root, material); });
    }
}

}  // namespace content
