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
        const Figure left = Fighter("Worker", -5.0f);
        const Figure right = Fighter("Ranger", 5.0f);
        EXPECT_NEAR(right.Position().x - left.Position().x, 10.0f, 0.3f);
        EXPECT_TRUE(IsButtonShown());
        Play().Wait(1.0f);

        ToggleWar();
        ASSERT_TRUE(IsWar());
        ASSERT_TRUE(Play().WaitUntil([&] { return right.Position().x - left.Position().x < 2.0f; }, 5.0f));

        float lowest = left.Position().y;
        float highest = lowest;
        const bool isOver = Play().WaitUntil(
            [&] {
                for (const Figure* figure : {&left, &right}) {
                    if (!figure->Limb("Body")) continue;
                    lowest = std::min(lowest, figure->Position().y);
                    highest = std::max(highest, figure->Position().y);
                }
                return !IsWar();
            },
            90.0f);
        EXPECT_GT(lowest, kFloor) << "sank";
        EXPECT_LT(highest, kFloor + 3.0f) << "flew";
        if (!isOver) continue;
        ++finished;
        EXPECT_GT(left.Wounds() + right.Wounds(), 0.0f);
        EXPECT_FALSE(left.View()->IsAlive() && right.View()->IsAlive());
        Play().Wait(0.5f);
        EXPECT_FALSE(IsButtonShown());
    }
    EXPECT_GE(finished, kSeeds * 9 / 10);
}

}  // namespace
