/*
 * Shares a broken block's stains among its pieces and throws the pieces apart. Init takes the
 * stains under the root, deals them out through DistributeMasksToPieces, then sets each living
 * piece's material and scale and masks its stains. OnEnable does the throwing and sets the root's
 * own end. A piece whose entity is gone keeps its entry in the list, so each step has to allow for
 * it.
 */
#include "game/effects/pieces/pieces_controller.h"

#include <limits>
#include <ranges>

#include "engine/render/sprite_renderer.h"
#include "game/effects/masks/sprite_mask_controller.h"
#include "game/entities/blocks/block.h"
#include "game/entities/parameters/entity_parameters.h"
#include "game/entities/room/background_window.h"

namespace {

using Mask = Ref<engine::SpriteRenderer>;

// The gap between the mask ids of two stained pieces: a block with id 50000 gives them 40000,
// 30000 and so on.
constexpr int kIdStep = 10'000;
// Infinity, so that a piece that is gone never lowers the minimum in SmallestDistance.
constexpr float kOutOfReach = std::numeric_limits<float>::infinity();

float DistanceTo(const PieceData& piece, Mask mask) {
    return piece.entity ? engine::Distance(piece.entity->Position(), mask->Position()) : kOutOfReach;
}

float SmallestDistance(const std::vector<PieceData>& pieces, Mask mask) {
    float smallest = kOutOfReach;
    for (const PieceData& piece : pieces) smallest = std::min(smallest, DistanceTo(piece, mask));
    return smallest;
}

// Every other one is hidden, or the piece would be all stain.
void Stain(const PieceData& piece, int id) {
    const Mask sprite = piece.entity->Get<engine::SpriteRenderer>();
    // The copy of the piece's own sprite and the stains below get the same id, which is what ties
    // these stains to this piece.
    SpriteMaskController::ApplySpriteMaskToCopy(*BackgroundWindow::CreateMask(sprite), id);

    bool isShown = true;
    for (const Mask& mask : piece.assignedMasks) {
        SceneObject& stain = mask->Object();
        // Parented before it is posed, because the pose is local: the stain lands on the piece's
        // origin at full scale and keeps only its angle.
        stain.SetParent(piece.entity->Object());
        stain.SetLocalPose({}, stain.LocalAngle(), Vec2(1.0f));
        SpriteMaskController::ApplyToBlood(*mask, id);
        stain.SetActive(isShown);
        isShown = !isShown;
    }
}

}  // namespace

float PiecesController::GetRandomAngle(float min, float max) {
    // With min 350 and max 10 the draw runs from 350 to 370, and a result of 365 wraps to 5.
    return min <= max ? Random::Range(min, max) : engine::WrapAngle360(Random::Range(min, max + 360.0f));
}

void PiecesController::OnEnable() {
    // The pieces have to leave before the root is destroyed, which would take its children along.
    for (const Ref<SceneObject>& child : Object().Children()) child->SetParent(nullptr);
    for (const PieceData& piece : pieces) {
        const Ref<engine::RigidBody> body = piece.entity ? piece.entity->Get<engine::RigidBody>() : nullptr;
        if (!body) continue;
        // Old motion is cleared first, so that the throw depends on the impulse alone.
        body->SetVelocity({});
        body->SetAngularVelocity(0.0f);
        const Vec2 direction = engine::DirectionOf(GetRandomAngle(piece.minAngle, piece.maxAngle));
        body->AddForce(direction * impulseStrength, engine::ForceMode::Impulse);
    }
    engine::Destroy(Object(), static_cast<float>(AutoCleanupTime));
}

void PiecesController::Init(const std::vector<Mask>& renders, int id, Ref<Block> block) {
    _masks = renders;
    engine::EraseDestroyed(_masks);
    for (const Mask& mask : _masks) mask->Object().SetParent(Object());
    DistributeMasksToPieces();

    for (const PieceData& piece : pieces) {
        if (!piece.entity) continue;
        piece.entity->Material = material;
        if (const auto parameters = piece.entity->Get<Game::Core::EntityParameters>()) {
            // That of a mirrored block is negative, which the slider would take for its smallest.
            parameters->Set(Game::Core::ParamKey::kScale, std::abs(block->Size()));
        }
        // A piece skipped here uses up no id, so the ids of the stained ones follow each other
        // without gaps.
        if (piece.assignedMasks.empty() || !piece.entity->Get<engine::RigidBody>()) continue;
        id -= kIdStep;
        Stain(piece, id);
    }
}

void PiecesController::DistributeMasksToPieces() {
    std::vector<Mask> masks = _masks;
    engine::EraseDestroyed(masks);
    const auto hasEntity = [](const PieceData& piece) { return piece.entity != nullptr; };
    // Returning here leaves earlier shares as they were. It also keeps the division below from a
    // count of zero, since an empty list has no entity.
    if (masks.empty() || std::ranges::none_of(pieces, hasEntity)) return;

    for (PieceData& piece : pieces) piece.assignedMasks.clear();
    // Rounds up: 7 masks over 3 pieces give (7 + 3 - 1) / 3 = 3. Pieces that are gone count in the
    // divisor, so the living ones can run out of room.
    const std::size_t cap = (masks.size() + pieces.size() - 1) / pieces.size();
    // Masks close to some piece choose first, while there is room; those at equal distance keep
    // the block's order.
    std::ranges::stable_sort(masks, {}, [this](Mask mask) { return SmallestDistance(pieces, mask); });

    std::vector<Mask> left;
    for (const Mask& mask : masks) {
        const auto rank = [&](const PieceData& piece) {
            return std::tuple(piece.assignedMasks.size(), DistanceTo(piece, mask));
        };
        const auto hasRoom = [cap](const PieceData& piece) { return piece.entity && piece.assignedMasks.size() < cap; };
        auto open = pieces | std::views::filter(hasRoom);
        if (open.empty()) {
            left.push_back(mask);
        } else {
            std::ranges::min_element(open, {}, rank)->assignedMasks.push_back(mask);
        }
    }
    // What the living pieces had no room for goes, in the order of the block's masks, to whichever piece has fewest,
    // living or gone; a mask given to a piece that is gone is lost with it.
    for (const Mask& mask : _masks) {
        // The list of leftovers is sorted by distance, so it serves only as a membership test
        // while the loop keeps the block's order.
        if (std::ranges::find(left, mask) == left.end()) continue;
        std::ranges::min_element(pieces, {}, [](const PieceData& piece) {
            return piece.assignedMasks.size();
        })->assignedMasks.push_back(mask);
    }
}
