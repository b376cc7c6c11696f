/*
 * Checks how sprites, trails and gizmos end up on the screen: their pose, order, tiling and
 * blending, and how few quads and draw calls they take. The scenes are made of sprites with one or
 * a few plain texels, so that a colour at a chosen point tells which texel was drawn there.
 * Several tests shoot, change one thing and shoot again, since what was prepared for an earlier
 * frame must not outlive the change.
 */
#include "engine/physics/collider.h"
#include "engine/render/gizmos.h"
#include "engine/render/material.h"
#include "engine/render/trail_renderer.h"
#include "picture_test.h"

namespace engine {
namespace {

using SpriteDrawing = PictureTest;

TEST_F(SpriteDrawing, FollowsPoseFlipAndTint) {
    const Ref<Sprite> strip = Strip({kRed, kWhite});
    Show(strip, {-10, 0}).FlipX = true;
    Show(strip, {0, 0}).Object().SetAngle(90);
    Show(strip, {10, 0}).Color = kGreen.WithAlpha(0.5f);
    Show(strip, {0, 5}).SetEnabled(false);
    Shoot();
    // Unturned, the strip has red on its left. Flipping brings red to the right, and a quarter
    // turn counter-clockwise brings it to the bottom. The tint multiplies the white texel, and
    // half of it over black gives 0.5 green.
    EXPECT_TRUE(Shows({-9.5f, 0}, kRed));
    EXPECT_TRUE(Shows({0, -0.5f}, kRed));
    EXPECT_TRUE(Shows({0, 0.5f}, kWhite));
    EXPECT_TRUE(Shows({10.5f, 0}, {0, 0.5f, 0}));
    EXPECT_TRUE(Shows({0, 5}, kBlack));
}

TEST_F(SpriteDrawing, EachSortingRuleOverridesTheNextOne) {
    SpriteRenderer& older = Square(kRed);
    SpriteRenderer& newer = Square(kGreen);
    // The comma draws the frame first and then returns the check of it.
    const auto isOnTop = [&](Color color) { return Shoot(), Shows({}, color); };
    EXPECT_TRUE(isOnTop(kGreen));
    // With nothing else to decide, the newer sprite lies on top; a greater depth puts it behind.
    // From here on each change gives the lead to the other sprite by a stronger rule, while the
    // earlier settings stay in place.
    newer.Object().SetDepth(1);
    EXPECT_TRUE(isOnTop(kRed));
    newer.Material = MakeMaterial(Shaders::kSprite);
    newer.Material->RenderQueue += 1;
    EXPECT_TRUE(isOnTop(kGreen));
    older.SortingOrder = 1;
    EXPECT_TRUE(isOnTop(kRed));
    newer.SortingLayer = "Decal";
    EXPECT_TRUE(isOnTop(kGreen));
    SceneObject& group = CreateObject("Group");
    group.Add<SortingGroup>();
    // Inside the group the layer of the sprite no longer counts against sprites outside. The group
    // is placed by its own settings, so the sorting order of older wins.
    newer.Object().SetParent(group);
    EXPECT_TRUE(isOnTop(kRed));
}

TEST_F(SpriteDrawing, TilesRepeatFromTheCornerAndTheLastIsCut) {
    SpriteRenderer& tiled = Show(Strip({kRed, kBlue}), {-48.5f, 0});
    tiled.DrawMode = SpriteDrawMode::Tiled;
    // Centred at -48.5, the area runs from -100 to 3. Tiles are 2 wide and start at -100, so x =
    // 1.5 is 101.5 along, 1.5 into its tile and blue, while 2.9 is 0.9 into the last, cut one and
    // red.
    tiled.Size = {103, 2};
    EXPECT_EQ(tiled.Bounds(), (Rect{{-100, -1}, {3, 1}}));
    // Only -20 to 3 is in view: 12 columns in 2 rows make 24 quads, and 26 leaves room for one
    // more column.
    EXPECT_LE(Shoot().Quads, 26);
    EXPECT_TRUE(Shows({1.5f, 0.5f}, kBlue));
    EXPECT_TRUE(Shows({2.9f, -0.5f}, kRed));
    EXPECT_TRUE(Shows({3.1f, 0}, kBlack));
}

// Large sprites whose texels are all opaque are drawn without blending; any clear texel, also one put in later, must
// still let what is behind show through.
TEST_F(SpriteDrawing, ALargeSpriteCoversOnlyWhereItsTexelsAreOpaque) {
    Square(kRed, {}, 40.0f);
    const Ref<Sprite> strip = Strip({kGreen, kClear, kGreen});
    // The texels become 12 units wide, so the clear one reaches from -6 to 6.
    Show(strip, {}, 1).Object().SetLocalScale(12.0f);
    Shoot();
    EXPECT_TRUE(Shows({-12, 0}, kGreen));
    EXPECT_TRUE(Shows({0, 0}, kRed));

    const auto solid = std::make_shared<PixelTexture>(Bitmap(2, 1, Rgba::From(kBlue)), TextureFilter::Point);
    Show(CreateSprite(solid, kCenterPivot, 1.0f), {0, 5}, 2).Object().SetLocalScale(12.0f);
    Shoot();
    EXPECT_TRUE(Shows({6, 5}, kBlue));
    // A new bitmap is clear, so this opens a hole in the right half after the texture has been
    // drawn as fully opaque.
    solid->Update(1, 0, Bitmap(1, 1));
    Shoot();
    EXPECT_TRUE(Shows({-6, 5}, kBlue));
    // The strip behind changes from clear to green at x = 6, and the pixel at that point belongs
    // to the green side.
    EXPECT_TRUE(Shows({6, 5}, kGreen));
}

// The back of the scene is kept as a picture while it stays the same; each change to it must show in the next frame.
TEST_F(SpriteDrawing, TheBackgroundFollowsEachChangeAlsoAfterFramesWithout) {
    const auto texture = std::make_shared<PixelTexture>(Bitmap(2, 1, Rgba::From(kRed)), TextureFilter::Point);
    texture->Update(1, 0, Bitmap(1, 1, Rgba::From(kBlue)));
    SpriteRenderer& backdrop = Show(CreateSprite(texture, kCenterPivot, 1.0f));
    backdrop.SortingLayer = "Background";
    backdrop.Object().SetLocalScale(20.0f);
    Square(kGreen, {0, 8});
    // The first frame after a change draws it, the second keeps it, the third copies what was kept.
    const auto settled = [&](Vec2 where, Color expected) {
        testing::AssertionResult shown = testing::AssertionSuccess();
        // Stops at the first wrong frame, so the message tells of that one.
        for (int frame = 0; frame < 3 && shown; ++frame) {
            Shoot();
            shown = Shows(where, expected);
            if (shown) shown = Shows({0, 8}, kGreen);
        }
        return shown;
    };
    EXPECT_TRUE(settled({-5, 0}, kRed));
    EXPECT_TRUE(settled({5, 0}, kBlue));
    texture->Update(0, 0, Bitmap(1, 1, Rgba::From(kWhite)));
    EXPECT_TRUE(settled({-5, 0}, kWhite));
    // The left, white half now spans -10 to 10 and so covers x = 5.
    backdrop.Object().SetPosition({10, 0});
    EXPECT_TRUE(settled({5, 0}, kWhite));
    // The view now runs from -10 to 30, which keeps both the checked point and the green square in
    // sight.
    camera.Object().SetPosition({10, 0});
    EXPECT_TRUE(settled({-5, 0}, kWhite));
    camera.Background = kBlue;
    backdrop.SetEnabled(false);
    EXPECT_TRUE(settled({5, 0}, kBlue));

    // A drawing is kept too, and drawn anew at the fineness that its size on the screen asks for.
    const auto drawing = std::make_shared<VectorTexture>(
        "half", R"(<svg width="4" height="2"><rect width="2" height="2" fill="#00ff00"/></svg>)");
    SpriteRenderer& sign = Show(CreateSprite(drawing, kCenterPivot, 1.0f), {10, -4});
    sign.SortingLayer = "Background";
    EXPECT_TRUE(settled({9.5f, -4}, kGreen));
    EXPECT_TRUE(Shows({10.5f, -4}, kBlue));
    // The sign grows from 8..12 to 2..18 across. Its green half then reaches from 2 to 10, so 6.5
    // turns green while 10.5 stays clear.
    sign.Object().SetLocalScale(4.0f);
    EXPECT_TRUE(settled({6.5f, -4}, kGreen));
    EXPECT_TRUE(Shows({10.5f, -4}, kBlue));
}

// The kept picture is copied only where the opaque quads drawn over it from edge to edge leave it to be seen.
TEST_F(SpriteDrawing, TheBackgroundShowsAboveAFloorAndThroughItsHoles) {
    SpriteRenderer& backdrop = Square(kBlue, {}, 60.0f);
    backdrop.SortingLayer = "Background";
    // Two halves of a floor whose top falls within a row of pixels; the right one has a hole, or has none.
    Square(kRed, {-10, -10.3f}, 20.0f);
    const auto right = std::make_shared<PixelTexture>(Bitmap(2, 2, Rgba::From(kRed)), TextureFilter::Point);
    // At 0.1 pixels per unit a texel is 10 units wide, which makes this half as large as the
    // other.
    Show(CreateSprite(right, kCenterPivot, 0.1f), {10, -10.3f});
    for (const bool hasHole : {false, true}) {
        right->Update(1, 1, Bitmap(1, 1, Rgba::From(hasHole ? kClear : kRed)));
        for (int frame = 0; frame < 3; ++frame) Shoot();
        // The top at y = -0.3 falls at 77.6 pixels, within row 77. The points above it map to row
        // 78, which must show the backdrop; the one below maps to row 77, whose centre is covered
        // by the floor.
        EXPECT_TRUE(Shows({-19.9f, -0.3f + 1.0f / 8}, kBlue)) << hasHole;
        EXPECT_TRUE(Shows({19.9f, -0.3f + 1.0f / 8}, kBlue)) << hasHole;
        EXPECT_TRUE(Shows({-19.9f, -0.3f - 1.0f / 16}, kRed)) << hasHole;
        // Texel (1, 1) spans 10 to 20 across and the upper half of the floor, so the point lies in
        // the hole.
        EXPECT_TRUE(Shows({15, -5}, hasHole ? kBlue : kRed)) << hasHole;
        EXPECT_TRUE(Shows({5, -5}, kRed)) << hasHole;
    }
}

TEST_F(SpriteDrawing, AThousandSpritesOfManyTexturesShareADrawCall) {
    for (int i = 0; i < 1000; ++i) {
        const Color color = Rgba{static_cast<std::uint8_t>(i % 256), 0, 200, 255}.ToColor();
        // The squares stay wholly within the view, x from -19 to 18 and y from -9 to 8, so none
        // can be left out of the count. Each has a texture of its own, and seven sorting orders
        // are mixed.
        Square(color, Vec2(i % 38 - 19, i / 38 % 18 - 9), 1.0f, i % 7);
    }
    const DrawStats stats = Shoot();
    EXPECT_EQ(stats.Quads, 1000);
    EXPECT_EQ(stats.DrawCalls, 1);
}

TEST_F(SpriteDrawing, RainbowKeepsTheShapeAndChangesWithTime) {
    Show(Strip({kWhite, kClear})).Material = MakeMaterial(*Shader::Find("Sprites/RainbowPulse"));
    Shoot();
    const Rgba before = At({-0.5f, 0});
    // The clear texel has to stay clear under the effect, so the black background shows.
    EXPECT_TRUE(Shows({0.5f, 0}, kBlack));
    RunSeconds(0.5f);
    Shoot();
    EXPECT_NE(At({-0.5f, 0}), before);
}

TEST_F(SpriteDrawing, ATrailCoversTheRecentPathOnly) {
    auto& trail = CreateObject("Bullet").Add<TrailRenderer>();
    // The half frame keeps the age of a point from falling right on the limit.
    trail.Seconds = 5.5f * kFrameSeconds;
    trail.Colors = Gradient::Between(kRed, kBlue);
    for (int x = 1; x <= 10; ++x) {
        trail.Object().SetPosition(Vec2(x, 0));
        RunFrames();
    }
    Shoot();
    // The head, at x = 10, has the first colour and the tail, near 5, the second. The checks at
    // 0.3 and 0.7 from the path bound half the width of the trail.
    EXPECT_GT(At({9.8f, 0.3f}).r, 230);
    EXPECT_GT(At({5.2f, -0.3f}).b, 230);
    EXPECT_TRUE(Shows({4.5f, 0}, kBlack));
    EXPECT_TRUE(Shows({8, 0.7f}, kBlack));
    // Standing still for 7 frames, longer than the 5.5 that a point lasts, leaves nothing to draw.
    RunFrames(7);
    EXPECT_EQ(Shoot().Quads, 0);
}

TEST_F(SpriteDrawing, GizmosShowOnlyWhenAskedFor) {
    struct Marker : Component {
        void OnDrawGizmos() override { Gizmos::WireBox({}, {4, 4}, kYellow); }
    };
    CreateObject("Marker").Add<Marker>();
    CreateObject("Crate").Add<BoxCollider>(Vec2(8));
    Shoot({.Gizmos = true});
    // The edge of the collider, 8 wide, lies at x = 4 and that of the marker at x = 2. The crate
    // has no drawing code here, so the green line comes from the collider.
    EXPECT_TRUE(Shows({4, 1}, kGreen));
    EXPECT_TRUE(Shows({2, 1}, kYellow));
    Shoot();
    EXPECT_TRUE(Shows({2, 1}, kBlack));
}

TEST_F(SpriteDrawing, ScreenPointsAgreeWithThePictureOfAMovedCamera) {
    camera.Object().SetPose({100, 50}, 90);
    Square(kRed, {100, 60});
    Shoot();
    // Turned by 90 degrees, the camera has world up on its right. The square is 10 units up, so it
    // appears 80 pixels right of the centre (160, 80).
    EXPECT_EQ(picture.At(240, 80), Rgba::From(kRed));
    EXPECT_LT(Distance(camera.ScreenToWorld({240, 80}), {100, 60}), 1e-3f);
}

}  // namespace
}  // namespace engine
