/*
 * Plays a bone reveal on a limb and follows the flesh colour, the bone's alpha and the number of
 * cracks through it. The limb has one sprite and its child another; the effect sits on the child
 * and has to reach its parent for the flesh. Each crack is counted as a live sound emitter.
 */
#include "engine/render/sprite_renderer.h"
#include "game/effects/blood/bone_effect.h"
#include "game/effects/sound/sound_emitter.h"
#include "game/effects/sound/sound_manager.h"
#include "support/scene_test.h"

namespace {

constexpr Color kSkin{0.9f, 0.7f, 0.5f, 1.0f};

class BoneTest : public SceneTest {
protected:
    BoneTest() {
        engine::CreateObject("Sound").Add<Game::Audio::SoundManager>();
        // A crack that rings until it is stopped, so that each one stays countable.
        crack.clips = engine::LoadAudioClips("bodies/bone_crack");
        crack.loop = true;
        effect.boneCrack = crack;
        RunFrames(2);
    }

    static SceneObject& AddLimb() {
        SceneObject& limb = engine::CreateObject("Leg");
        limb.Add<engine::SpriteRenderer>().Color = kSkin;
        limb.AddChild("Bone").Add<engine::SpriteRenderer>();
        return limb;
    }
    static std::size_t Cracks() { return engine::FindAll<Game::Audio::SoundEmitter>().size(); }
    Color Flesh() const { return limb.Get<engine::SpriteRenderer>()->Color; }
    float BoneAlpha() const { return effect.bone->Color.a; }

    Game::Audio::SoundProfile crack;
    // Must stay above the effect: members are initialised in the order of their declaration, and
    // the effect is added to this limb's child.
    SceneObject& limb = AddLimb();
    BoneEffect& effect = limb.Child(0).Add<BoneEffect>();
};

TEST_F(BoneTest, ARevealDarkensTheFleshShowsTheBoneWithOneCrackAndRestoresBoth) {
    EXPECT_EQ(BoneAlpha(), 0.0f);
    EXPECT_TRUE(effect.bone->IsEnabled());

    effect.Play();
    RunSeconds(0.1f);
    EXPECT_EQ(Flesh(), engine::kBlack.WithAlpha(kSkin.a));
    EXPECT_EQ(BoneAlpha(), 1.0f);
    // A second call during the reveal must not add a crack, which the count of one below confirms.
    effect.Play();

    // Held while time stands still.
    Time::SetScale(0.0f);
    RunSeconds(1.0f);
    EXPECT_EQ(BoneAlpha(), 1.0f);
    Time::SetScale(1.0f);
    RunSeconds(0.75f);
    EXPECT_EQ(Flesh(), kSkin);
    EXPECT_EQ(BoneAlpha(), 0.0f);
    EXPECT_EQ(Cracks(), 1U);

    effect.Play();
    RunSeconds(0.1f);
    EXPECT_EQ(Cracks(), 2U);
}

TEST_F(BoneTest, ABoneWithoutALimbAboveItWarnsAndShowsNothing) {
    // The bone still has its own sprite, but no parent is left whose flesh could darken.
    effect.Object().SetParent(nullptr);
    effect.Play();
    RunSeconds(0.1f);
    EXPECT_EQ(Logged("[BoneEffect] Target sprite renderers not found on Bone or its parent."), 1);
    EXPECT_EQ(BoneAlpha(), 0.0f);
    EXPECT_EQ(Cracks(), 0U);
}

}  // namespace
