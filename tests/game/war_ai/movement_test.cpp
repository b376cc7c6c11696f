#include "game/war_ai/movement/movement_by_legs.h"
#include "support/game/figure.h"
#include "support/game/game_test.h"

namespace {

constexpr float kFloor = -4.0f;

class MovementTest : public GameTest {
protected:
    // The distance that the walker's torso has come toward the target, after a while on its legs.
    template <typename Movement>
    float Walk(float gap, float seconds = 1.5f) {
        Quit();
        Play();
        const Figure walker = Figure::Place({0.0f, kFloor + 1.1f});
        SceneObject& target = engine::CreateObject("Target");
        target.SetPosition(walker.Position() + Vec2(gap, 0.0f));
        Play().Wait(1.0f);
        const float start = walker.Position().x;
        Movement walk(walker.Controller(), target, "Front Leg", "Back Leg", -45.0f, 45.0f, 5.0f, 25.0f);
        walk.StartMovement();
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            walk.Update();
            Play().Frames(1);
        }
        return (walker.Position().x - start) * engine::Sign(gap);
    }
};

TEST_F(MovementTest, AWalkerClosesInOnEitherSide) {
    EXPECT_GT(Walk<MovementByLegs>(6.0f), 1.5f);
    EXPECT_GT(Walk<MovementByLegs>(-6.0f), 1.5f);
}

TEST_F(MovementTest, AGunnerKeepsItsRange) {
    struct Case {
        float gap;
        float least;
        float most;
    };
    // Between 10 and 15 it marks time, though its swinging legs shuffle it a little; nearer or farther it walks toward
    // the target.
    for (const auto& [gap, least, most] : {Case{12.0f, -1.0f, 1.0f}, Case{-12.0f, -1.0f, 1.0f}, Case{20.0f, 1.5f, 9.0f},
                                           Case{5.0f, 1.5f, 9.0f}, Case{-5.0f, 1.5f, 9.0f}}) {
        SCOPED_TRACE(gap);
        const float come = Walk<RangeMovementByLegs>(gap);
        EXPECT_GT(come, least);
        EXPECT_LT(come, most);
    }
}

}  // namespace
