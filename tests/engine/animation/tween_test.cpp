/*
 * Checks tweens by running frames and comparing the scale of one target with values worked out
 * from the easing curves. Completions are counted through callbacks that refer to the fixture's
 * counter.
 */
#include "engine/animation/tween.h"

#include "support/scene_test.h"

namespace {

using namespace engine;

class TweenTest : public SceneTest {
protected:
    SceneObject& object = CreateObject("Target");
    int completions = 0;
};

TEST_F(TweenTest, OvershootsEndsExactlyAndCompletesOnce) {
    const Ref<Tween> tween = TweenScale(object, Vec2(2.0f), 0.5f, Ease::OutBack);
    tween->OnComplete = [&] { ++completions; };
    // 18 frames are 0.3 of 0.5 seconds, where OutBack has reached about 1.1, so a scale going from
    // 1 to 2 stands near 2.1.
    RunFrames(18);
    EXPECT_NEAR(object.LocalScale().x, 2.1f, 0.01f);
    RunSeconds(1.0f);
    EXPECT_EQ(object.LocalScale(), Vec2(2.0f));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween);
}

TEST_F(TweenTest, SwingsBackAndForthOnGameTime) {
    TweenScale(object, Vec2(3.0f), 0.5f, Ease::InOutSine).Loop = TweenLoop::BackAndForth;
    // 15 frames are half a leg, so the scale passes 2 on the way to 3 and again on the way back to
    // 1.
    for (const float expected : {2.0f, 3.0f, 2.0f, 1.0f, 2.0f}) {
        RunFrames(15);
        EXPECT_NEAR(object.LocalScale().x, expected, 0.01f);
    }
    Time::SetScale(0.0f);
    RunFrames(15);
    EXPECT_NEAR(object.LocalScale().x, 2.0f, 0.01f);
}

TEST_F(TweenTest, EndsSilentlyWhenKilledOrOrphanedAndOnceWhenItThrows) {
    SceneObject& doomed = CreateObject("Doomed");
    for (SceneObject* target : {&object, &doomed}) {
        TweenScale(*target, {}, 0.1f, Ease::InBack).OnComplete = [&] { ++completions; };
    }
    KillTweens(object);
    Destroy(doomed);
    // Started after KillTweens, which would otherwise end it too. Half a second is many frames, so
    // a single expected error means the tween ends at its first throw.
    TweenValue(object, 0, 1, 1, Ease::Linear, [](float) { throw std::runtime_error("fault"); });
    RunSeconds(0.5f);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(object.LocalScale(), Vec2(1.0f));
    expectedUncaught = 1;
}

}  // namespace
