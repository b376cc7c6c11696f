/*
 * Plays unarmed fights over several seeds and judges them by how the fighters move, how the fight
 * ends and whether they get past what lies between them. Both stories start a new game for each
 * seed, place two fighters, toggle the war and then sample positions inside the condition given to
 * WaitUntil. Since single fights may go wrong, the totals are held to a quota after the loop.
 */
#include "engine/ui/ui.h"
#include "game/war_ai/war/war_button.h"
#include "war_test.h"

namespace {

constexpr int kSeeds = 10;

class FightsTest : public WarTest {
protected:
    static bool IsButtonShown() { return engine::Find<WarButton>()->_button->Object().IsActive(); }
};

TEST_F(FightsTest, TwoUnarmedFightersWalkAtEachOtherTradeBlowsAndMostFinishInTime) {
    int finished = 0;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        Quit();
        options.Game.Seed = seed;
        // Anywhere in the room.
        const float middle = static_cast<float>(seed % 10 - 5) * 1.3f;
        // Seed 1 gives a middle of -5.2 and fighters at -10.2 and -0.2; seed 10 gives -6.5.
        const Figure left = Fighter("Worker", middle - 5.0f);
        const Figure right = Fighter("Ranger", middle + 5.0f);
        EXPECT_NEAR(right.Position().x - left.Position().x, 10.0f, 0.3f);
        EXPECT_TRUE(IsButtonShown());
        Play().Wait(1.0f);

        ToggleWar();
        ASSERT_TRUE(IsWar());
        // Each covers about four units to meet the other.
        const float leftStart = left.Position().x;
        const float rightStart = right.Position().x;
        const float start = Time::Now();
        ASSERT_TRUE(Play().WaitUntil([&] { return right.Position().x - left.Position().x < 2.0f; }, 5.0f));
        const float seconds = Time::Now() - start;
        // Each difference is taken so that walking towards the other is positive. Covering 4 units
        // in 1.6 seconds is a pace of 2.5.
        for (const float pace :
             {(left.Position().x - leftStart) / seconds, (rightStart - right.Position().x) / seconds}) {
            EXPECT_GE(pace, 2.0f);
            EXPECT_LE(pace, 5.0f);
        }

        float lowest = left.Position().y;
        float highest = lowest;
        // The condition doubles as a sampler: it widens the range of heights on each call and then
        // reports whether the war is over.
        const bool isOver = Play().WaitUntil(
            [&] {
                for (const Figure* figure : {&left, &right}) {
                    // A figure whose body is gone has no height worth sampling.
                    if (!figure->Limb("Body")) continue;
                    lowest = std::min(lowest, figure->Position().y);
                    highest = std::max(highest, figure->Position().y);
                }
                return !IsWar();
            },
            90.0f);
        EXPECT_GT(lowest, kFloor) << "sank";
        EXPECT_LT(highest, kFloor + 5.0f) << "flew";
        // A fight that runs out of time is not a failure by itself; it is merely missing from the
        // count checked after the loop.
        if (!isOver) continue;
        ++finished;
        EXPECT_GT(left.Wounds() + right.Wounds(), 0.0f);
        EXPECT_FALSE(left.View()->IsAlive() && right.View()->IsAlive());
        Play().Wait(0.5f);
        EXPECT_FALSE(IsButtonShown());
    }
    // 10 * 9 / 10 is 9, so one fight may stay unfinished.
    EXPECT_GE(finished, kSeeds * 9 / 10);
}

// Either fighter meets a block, or a corpse, on its way to the other. Most get over it before they meet.
TEST_F(FightsTest, AFighterGetsOverABlockAndOverACorpse) {
    constexpr int kTries = 5;
    for (const char* obstacle : {"Stone", "Wood Box", "corpse"}) {
        SCOPED_TRACE(obstacle);
        int crossings = 0;
        for (int seed = 1; seed <= kTries; ++seed) {
            Quit();
            options.Game.Seed = seed;
            std::vector<Ref<SceneObject>> obstacles;
            for (const float x : {-4.0f, 4.0f}) {
                if (std::string_view(obstacle) == "corpse") {
                    const Figure corpse = Fighter("Medic", x);
                    Hurt(*corpse.Limb("Head"), 1e4f);
                    // The body stands for the corpse, so the crossing is measured from where it
                    // lies.
                    obstacles.push_back(corpse.Limb("Body")->Object());
                } else {
                    obstacles.push_back(Play().Spawn(obstacle, {x, kFloor + 0.5f}));
                }
            }
            const Figure left = Fighter("Worker", -8.0f);
            const Figure right = Fighter("Ranger", 8.0f);
            Play().Wait(1.5f);

            ToggleWar();
            bool isLeftOver = false;
            bool isRightOver = false;
            Play().WaitUntil(
                [&] {
                    // Once set, the flag stays set, even if the fighter is knocked back later. The
                    // obstacle's present position is used because it may be shoved along.
                    isLeftOver = isLeftOver || left.Position().x > obstacles[0]->Position().x + 0.8f;
                    isRightOver = isRightOver || right.Position().x < obstacles[1]->Position().x - 0.8f;
                    return isLeftOver && isRightOver;
                },
                20.0f);
            crossings += static_cast<int>(isLeftOver) + static_cast<int>(isRightOver);
        }
        // Integer arithmetic: 5 * 2 * 3 / 4 is 7, so 7 of the 10 crossings have to succeed.
        EXPECT_GE(crossings, kTries * 2 * 3 / 4);
    }
}

}  // namespace
