#include "game/war_ai/ai_controller.h"
#include "support/game/figure.h"
#include "support/game/game_test.h"

namespace {

constexpr float kFloor = -4.0f;
constexpr float kTorsoHalfWidth = 0.125f;

class LegCheckerTest : public GameTest {
protected:
    // A character stands with a block to its right, `gap` beyond the distance that it keeps, and war breaks out.
    // Gives the torso's velocity just after.
    Vec2 Meet(float gap) {
        Quit();
        SceneObject& block = Play().Spawn("Steel", {3.0f, kFloor + 0.5f});
        Play().Param(block, "freeze");
        const float face = block.Position().x - 0.5f;
        const Figure figure = Figure::Place({face - kTorsoHalfWidth - 0.5f - gap, kFloor + 1.1f});
        Play().Wait(1.5f);
        EXPECT_TRUE(figure.IsStanding());
        AiController::Instance()->StartWar();
        Play().Frames(4);
        return figure.Limb("Body")->Body->Velocity();
    }
};

// The torso is set to a speed of its own, which it shares at once with the limbs that hang on it.
TEST_F(LegCheckerTest, AFighterStepsToItsDistanceFromAnObstacleAndJumpsFromThere) {
    for (const float gap : {0.0f, 0.05f}) {
        SCOPED_TRACE(gap);
        const Vec2 velocity = Meet(gap);
        EXPECT_GT(velocity.y, 0.5f);
        EXPECT_LT(std::abs(velocity.x), 0.05f);
    }

    const Vec2 near = Meet(0.2f);
    const Vec2 far = Meet(0.45f);
    const Vec2 close = Meet(-0.3f);
    for (const Vec2& velocity : {near, far, close}) EXPECT_LT(std::abs(velocity.y), 0.5f);
    EXPECT_GT(near.x, 0.05f);
    EXPECT_GT(far.x, near.x * 1.5f);
    EXPECT_LT(close.x, -0.05f);
}

}  // namespace
