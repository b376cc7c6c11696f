/*
 * Drives one Animator, set up as a sliding door, through its states and checks where the door ends
 * up. The fixture fills in the states and transitions; each test then sets triggers or flags, lets
 * frames run and reads back the position or the state name.
 */
#include "engine/animation/animator.h"

#include "support/scene_test.h"

namespace engine {
namespace {

// A door that slides open over a second, and can be jammed at -1.
class AnimatorTest : public SceneTest {
protected:
    AnimatorTest() {
        door.States = {{.Name = "Shut", .Apply = [](SceneObject& object, float) { object.SetPosition({}); }},
                       {.Name = "Opening",
                        .Seconds = 1,
                        .Apply =
                            [](SceneObject& object, float t) {
                                object.SetPosition({t, 0});
                            }},
                       {.Name = "Open"},
                       {.Name = "Jammed", .Apply = [](SceneObject& object, float) { object.SetPosition(kLeft); }}};
        // A transition without From applies whatever the current state is. The one with neither
        // trigger nor flag, Opening to Open, is taken when the clip ends.
        door.Transitions = {{.To = "Jammed", .Flag = "IsJammed"},
                            {.From = "Jammed", .To = "Shut", .Flag = "IsJammed", .FlagValue = false},
                            {.From = "Shut", .To = "Opening", .Trigger = "Open"},
                            {.From = "Opening", .To = "Open"},
                            {.To = "Shut", .Trigger = "Close"}};
    }

    Animator& door = CreateObject("Door").Add<Animator>();
};

TEST_F(AnimatorTest, ATriggerPlaysAClipToItsVeryEnd) {
    door.SetTrigger("Open");
    RunSeconds(0.5f);
    EXPECT_NEAR(door.Position().x, 0.5f, 1e-4f);
    RunSeconds(0.6f);
    // Open has no Apply, so an exact 1 means Opening was applied at t = 1 before it was left.
    EXPECT_EQ(door.Position().x, 1.0f);
    EXPECT_EQ(door.StateName(), "Open");
}

TEST_F(AnimatorTest, TriggersCountInOrderAndNeverLinger) {
    for (const char* trigger : {"Close", "Open"}) door.SetTrigger(trigger);
    RunFrames(3);
    EXPECT_EQ(door.StateName(), "Opening");
    // Opening has no transition for Open, so that trigger must be dropped. If it were kept, it
    // would reopen the door after Close.
    for (const char* trigger : {"Open", "Close"}) door.SetTrigger(trigger);
    RunFrames(3);
    EXPECT_EQ(door.StateName(), "Shut");
}

TEST_F(AnimatorTest, AFlagHoldsItsStateWithoutRepeatingTheClip) {
    door.SetBool("IsJammed", true);
    RunFrames();
    EXPECT_EQ(door.Position(), kLeft);
    // Moving the door by hand shows whether Jammed is applied again while its flag stays set.
    door.Object().SetPosition(kUp);
    RunFrames(2);
    EXPECT_EQ(door.Position(), kUp);
    door.SetBool("IsJammed", false);
    RunFrames();
    EXPECT_EQ(door.StateName(), "Shut");
}

TEST_F(AnimatorTest, LoopsInRealTimeWhileGameTimeStandsStill) {
    door.States[1].Loop = true;
    Time::SetScale(0);
    door.SetTrigger("Open");
    RunSeconds(1);
    EXPECT_EQ(door.Position().x, 0.0f);
    door.UseRealTime = true;
    // Two whole loops and a quarter of a third leave the door at 0.25.
    RunSeconds(2.25f);
    EXPECT_NEAR(door.Position().x, 0.25f, 1e-3f);
}

}  // namespace
}  // namespace engine
