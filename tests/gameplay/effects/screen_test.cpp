/*
 * Checks effects that depend on the whole screen or on the device: bloom, the pixel layer and the
 * cuts made for weak machines. The drawing tests take a picture of the game and compare colours at
 * world points. The device tests put their hardware figures into options.BeforeScene, which has to
 * be set before the first Play() that starts the game.
 */
#include "content/effects/bursts.h"
#include "game/characters/flesh/organ.h"
#include "game/effects/optimization/optimization_controller.h"
#include "game/effects/pieces/piece_view.h"
#include "gameplay/effects/effects_test.h"
#include "platform/desktop/desktop_device.h"
#include "platform/service.h"

namespace {

class ScreenEffectsTest : public EffectsTest {
protected:
    engine::Rgba ColorAt(const engine::Bitmap& picture, Vec2 point) {
        const glm::ivec2 pixel(Play().PixelOf(point));
        return picture.At(pixel.x, pixel.y);
    }

    // How much brighter the wall gets just beside a white block, when that moves to the bloom layer.
    int GlowBesideABlock() {
        // Off the middle of the screen, where a glow that is flipped or left behind would land on the block too.
        Play().PlaceCamera({2.0f, 1.5f}, 5.0f);
        SceneObject& lamp = engine::CreateObject("Lamp");
        lamp.Add<engine::SpriteRenderer>(engine::LoadSprite("effects/chip"));
        lamp.SetLocalScale(16.0f / 3.0f);
        const auto brightness = [this] {
            // Frames run before each picture, so that it shows the layer set just before.
            Play().Frames(2);
            return ColorAt(Play().Picture(), {-0.6f, 0.0f}).g;
        };
        // Both readings are taken at the same point with the same block, so the difference comes
        // from the layer alone. A result of 0 means no glow.
        const int plain = brightness();
        lamp.SetLayer(engine::Layers::Named(content::kBloomLayer));
        return brightness() - plain;
    }
};

TEST_F(ScreenEffectsTest, WhatIsOnTheBloomLayerGlowsBeyondItsEdge) { EXPECT_GT(GlowBesideABlock(), 20); }

TEST_F(ScreenEffectsTest, ThePixelLayerIsDrawnInSixteenthsOfAUnitAtAnyZoom) {
    Play();
    SceneObject& puff = engine::CreateObject("Puff");
    puff.Add<engine::SpriteRenderer>(engine::LoadSprite("effects/glow")).Color = engine::kRed;
    puff.SetLayer(engine::Layers::Named(content::kPixelLayer));

    for (const float size : {4.5f, 3.375f}) {
        Play().PlaceCamera({}, size);
        Play().Frames(2);
        const engine::Bitmap picture = Play().Picture();
        // Takes x in sixteenths of a unit, with y fixed in the middle of a row. 5.2 and 5.8 fall
        // in the same cell and must match exactly, while 6.2 is in the next one out, where the
        // glow is fainter.
        const auto at = [&](float sixteenths) { return ColorAt(picture, Vec2(sixteenths, 4.5f) / 16.0f); };
        EXPECT_EQ(at(5.2f), at(5.8f)) << size;
        EXPECT_GT(at(5.8f).r, at(6.2f).r) << size;
    }
}

TEST_F(ScreenEffectsTest, ASmallWindowMakesOnlyAWeakDesktopLowEnd) {
    options.Game.Width = 1280;
    options.Game.Height = 720;
    // Memory and window stay the same in both rounds, so the cores alone decide: four are enough,
    // two make a low-end session.
    for (const unsigned cores : {4, 2}) {
        options.BeforeScene = [cores] {
            platform::Install<platform::HostDevice, platform::DesktopDevice>(cores).MemoryMb = 8192;
        };
        Play();
        EXPECT_EQ(OptimizationController::Instance()->IsLowFpsSession(), cores == 2);
        // The next round needs a fresh start, or its device would not be installed.
        Quit();
    }
}

TEST_F(ScreenEffectsTest, ALowEndDeviceGetsNoBloomNoPiecesNoOrgansAndFiveCharacters) {
    options.BeforeScene = [] {
        platform::Device().MemoryMb = 3072;
        platform::Device().ProcessorCount = 4;
    };
    // Also starts the game, with the device set above, for the rest of the test.
    EXPECT_EQ(GlowBesideABlock(), 0);

    Hurt(*Play().Spawn("Stone", {0.5f, -3.5f}).Get<Game::Core::PhysicalEntity2D>(), 1e6f);
    Hurt(*Stand(-2.0f).Limb("Body"), 1e6f);
    // With the worker hurt above, eight characters have been asked for, and five views may remain.
    for (int i = 0; i < 7; ++i) Figure::Place({static_cast<float>(i), -3.0f});
    Play().Frames(2);
    EXPECT_EQ(Count<PieceView>(), 0);
    EXPECT_EQ(Count<Organ>(), 0);
    EXPECT_EQ(Count<CharacterView>(), 5);
}

}  // namespace
