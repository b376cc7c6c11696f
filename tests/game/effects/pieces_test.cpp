#include <gmock/gmock.h>

#include "engine/render/sprite_renderer.h"
#include "game/effects/pieces/pieces_controller.h"
#include "game/entities/core/physical_entity_2d.h"
#include "support/scene_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Mask = Ref<engine::SpriteRenderer>;

class PiecesTest : public SceneTest {
protected:
    // Pieces at the given x, where NaN stands for one that is gone; masks likewise.
    PiecesController& Burst(std::initializer_list<float> pieces, std::initializer_list<float> masks) {
        auto& controller = engine::CreateObject("Pieces").Add<PiecesController>();
        for (const float x : pieces) {
            PieceData& piece = controller.pieces.emplace_back();
            if (!std::isnan(x)) piece.entity = At("Piece", x).Add<Game::Core::PhysicalEntity2D>();
        }
        std::vector<Mask> renderers;
        for (const float x : masks) renderers.emplace_back(At("Mask", x).Add<engine::SpriteRenderer>());
        masks_ = renderers;
        controller.Init(renderers, -2, nullptr);
        return controller;
    }

    static SceneObject& At(std::string name, float x) {
        SceneObject& object = engine::CreateObject(std::move(name));
        object.SetPosition({x, 0.0f});
        return object;
    }

    Mask M(int index) const { return masks_[index]; }

    std::vector<Mask> masks_;
};

constexpr float kGone = NAN;

TEST_F(PiecesTest, MasksAreSharedEvenlyNearestFirst) {
    // Five over two: the piece with fewer goes first, the nearer one among equals.
    const auto& two = Burst({0.0f, 10.0f}, {1.0f, 2.0f, 9.0f, 3.0f, 4.0f});
    EXPECT_THAT(two.pieces[0].assignedMasks, ElementsAre(M(0), M(1), M(4)));
    EXPECT_THAT(two.pieces[1].assignedMasks, ElementsAre(M(2), M(3)));

    // Two over three: the mask nearest to any piece goes first.
    const auto& three = Burst({0.0f, 5.0f, 10.0f}, {4.0f, 9.5f});
    EXPECT_THAT(three.pieces[0].assignedMasks, IsEmpty());
    EXPECT_THAT(three.pieces[1].assignedMasks, ElementsAre(M(0)));
    EXPECT_THAT(three.pieces[2].assignedMasks, ElementsAre(M(1)));
}

TEST_F(PiecesTest, WhatTheLivingPiecesCannotTakeGoesToThoseThatAreGoneInMaskOrder) {
    // Cap 2: the two living pieces are full after four; the last two go to the pieces that are gone, in the masks' own
    // order.
    const auto& torn = Burst({kGone, 0.0f, kGone, 10.0f}, {-45.0f, 1.0f, 9.0f, 2.0f, 11.0f, 50.0f});
    EXPECT_THAT(torn.pieces[1].assignedMasks, ElementsAre(M(1), M(3)));
    EXPECT_THAT(torn.pieces[3].assignedMasks, ElementsAre(M(2), M(4)));
    EXPECT_THAT(torn.pieces[0].assignedMasks, ElementsAre(M(0)));
    EXPECT_THAT(torn.pieces[2].assignedMasks, ElementsAre(M(5)));
}

}  // namespace
