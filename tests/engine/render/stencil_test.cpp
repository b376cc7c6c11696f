/*
 * Draws sprites with the mask and mark shaders, takes a shot and reads pixels back to see where
 * the marks show. A mask and a mark belong together through the integer id that Bind puts into
 * their materials. Each test lays out its sprites and calls Shoot before it looks at pixels or
 * draw calls, so a sprite added later needs another shot.
 */
#include "engine/render/material.h"
#include "picture_test.h"

namespace engine {
namespace {

class Stencils : public PictureTest {
protected:
    static void Bind(SpriteRenderer& sprite, const Shader& shader, int id) {
        sprite.Material = MakeMaterial(shader);
        sprite.Material->SetInt(kStencilIdProperty, id);
    }
    static void Mask(int id, Vec2 position, float side, int order = 0) {
        Bind(Square(kWhite, position, side, order), Shaders::kStencilMask, id);
    }
    static void Mark(int id, Color color, Vec2 position, float side) {
        Bind(Square(color, position, side, 10), Shaders::kStencilDrawInMask, id);
    }
};

TEST_F(Stencils, AMarkShowsOnlyOnTheUncoveredPixelsOfItsOwnMask) {
    SpriteRenderer& holed = Show(Strip({kWhite, kClear, kWhite, kWhite}));
    Bind(holed, Shaders::kStencilMask, -1);
    // 255 and -1 agree in their low eight bits, so white at x = 1.5 shows that the two ids are
    // kept apart.
    Mask(255, {1.5f, 0}, 1, 1);
    Mark(-1, kRed, {}, 8);
    Mark(77, kBlue, {}, 8);
    Shoot();
    EXPECT_TRUE(Shows({-1.5f, 0}, kRed));
    EXPECT_TRUE(Shows({-0.5f, 0}, kBlack));
    EXPECT_TRUE(Shows({1.5f, 0}, kWhite));
    EXPECT_TRUE(Shows({0, 2}, kBlack));
}

// Each mask lies partly under the next, and each mark reaches over all its neighbours.
TEST_F(Stencils, ThreeHundredIdsNeverAlias) {
    // The loop adds 7 * 256 + 1 = 1793 up to 299 * 256 + 1 = 76545, which share the low byte 1;
    // 16777216 and 16777217 round to the same 32-bit float.
    std::vector<int> ids{-1, 5012, -999999, 0, 256, 16777216, 16777217};
    while (ids.size() < 300) ids.push_back(static_cast<int>(ids.size()) * 256 + 1);
    const auto centerOf = [](int i) { return Vec2(i % 30 - 15, i / 30 * 2 - 9); };
    const auto colorOf = [](int i) {
        return Rgba{static_cast<std::uint8_t>(i % 250), 0, static_cast<std::uint8_t>(i / 250), 255};
    };
    for (int i = 0; i < 300; ++i) Mask(ids[i], centerOf(i), 1.5f);
    for (int i = 299; i >= 0; --i) Mark(ids[i], colorOf(i).ToColor(), centerOf(i), 5);
    Shoot();
    for (int i = 0; i < 300; ++i) {
        EXPECT_EQ(At(centerOf(i)), colorOf(i)) << ids[i];
        // Mask i - 1 reaches to 0.25 left of this centre, so two masks overlap here and the later
        // one must own the pixel.
        EXPECT_EQ(At(centerOf(i) - Vec2(0.5f, 0)), colorOf(i)) << ids[i];
        EXPECT_TRUE(Shows(centerOf(i) + kDown, kBlack)) << ids[i];
    }
}

// A copy over a see-through sprite, there only for the marks: drawn in colour as well, it would double the sprite.
TEST_F(Stencils, AMaskWithoutColourLeavesTheSpriteUnderItAsItIsAndStillHoldsItsMarks) {
    const Color halfWhite{1, 1, 1, 0.5f};
    Square(halfWhite, {-2, 0}, 2);
    SpriteRenderer& copy = Square(halfWhite, {-2, 0}, 2, 1);
    Bind(copy, Shaders::kStencilMask, 7);
    copy.Material->WritesColor = false;
    const Color halfGrey{0.5f, 0.5f, 0.5f, 1};
    // The colourless mask costs no draw call while no mark needs it.
    EXPECT_EQ(Shoot().DrawCalls, 1);
    EXPECT_TRUE(Shows({-2.5f, 0}, halfGrey));

    Mark(7, kRed, {-1, 0}, 1);
    Shoot();
    EXPECT_TRUE(Shows({-2.5f, 0}, halfGrey));
    EXPECT_TRUE(Shows({-1.2f, 0}, kRed));
    EXPECT_TRUE(Shows({-0.7f, 0}, kBlack));
}

TEST_F(Stencils, MasksWithoutMarksStayInOneBatch) {
    for (int i = 0; i < 100; ++i) Mask(i, Vec2(i % 10, i / 10), 1);
    EXPECT_EQ(Shoot().DrawCalls, 1);
    Mark(0, kRed, {}, 1);
    EXPECT_EQ(Shoot().DrawCalls, 3);
}

}  // namespace
}  // namespace engine
