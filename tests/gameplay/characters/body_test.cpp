/*
 * Drops, tosses, injures and scales a character, and presses its parameters, to see that it holds
 * together and finds its feet again, or dies when it should. Spawn replaces the fixture's figure
 * and gives the new one a second to settle, so the cases that call it start afresh from a
 * character at rest. The checks then read the figure as a whole, while damage and parameters go in
 * through a single limb.
 */
#include "game/characters/flesh/organ.h"
#include "game/entities/parameters/entity_parameters.h"
#include "support/game/figure.h"
#include "support/game/game_test.h"

namespace {

constexpr float kFloorY = -4.0f;

class BodyTest : public GameTest {
protected:
    // In place of the last one.
    void Spawn(Vec2 point = {0, -2.9f}, std::string_view name = "Worker") {
        Play();
        // The old figure has to go at once: the new one usually takes the same place, and the two
        // would collide there.
        engine::DestroyNow(figure.Root);
        figure = Figure::Place(point, name);
        Play().Wait(1);
    }

    Ref<Game::Core::EntityParameters> Parameters(const char* limb) const {
        return figure.Limb(limb)->Get<Game::Core::EntityParameters>();
    }
    bool StandsWithin(float seconds) {
        return Play().WaitUntil([this] { return figure.IsStanding(); }, seconds);
    }

    Figure figure;
};

TEST_F(BodyTest, EachCharacterLandsUnhurtAndStandsStill) {
    for (const char* name : {"Worker", "Ranger", "Medic", "Knight", "Ghoul", "Astronaut"}) {
        SCOPED_TRACE(name);
        Spawn({0, kFloorY + 2}, name);
        const Vec2 landed = figure.Position();
        // The wait is meant to fail. It watches for thirty seconds and would end early at the
        // first moment off balance.
        EXPECT_FALSE(Play().WaitUntil([this] { return !figure.IsStanding(); }, 30));
        EXPECT_NEAR(figure.Position().x, landed.x, 0.02f);
        EXPECT_NEAR(figure.Bounds().Max.y, kFloorY + 2, 0.05f);
        EXPECT_TRUE(figure.IsWhole());
        EXPECT_EQ(figure.Wounds(), 0);
    }
}

TEST_F(BodyTest, ItStandsOnBlocks) {
    for (const float y : {-3.5f, -2.5f}) Play().Spawn("Stone", {0, y});
    const Figure placed{Play().Spawn("Medic", {0, 0})};
    Play().Wait(10);
    EXPECT_TRUE(placed.IsStanding());
    // The two stones reach from the floor to 2 above it, and that is where the feet have to be.
    EXPECT_NEAR(placed.Bounds().Min.y, kFloorY + 2, 0.1f);
}

TEST_F(BodyTest, TossedItIsLimpInTheAirAndSoonBackOnItsFeet) {
    for (int i = 0; i < 100; ++i) {
        SCOPED_TRACE(i);
        Spawn();
        figure.Toss({Random::Range(-12.0f, 12.0f), Random::Range(9.0f, 16.0f)}, Random::Range(-700.0f, 700.0f));
        Play().Wait(0.35f);
        // At 0.35 seconds the character is still in flight and its balance must be off. By 4
        // seconds it has to be upright, with 2 more allowed for standing still.
        EXPECT_FALSE(figure.Balance("Body")->IsEnabled());
        Play().Wait(3.65f);
        EXPECT_TRUE(figure.IsUpright());
        EXPECT_TRUE(StandsWithin(2));
        EXPECT_TRUE(figure.IsWhole());
    }
}

TEST_F(BodyTest, ItLivesWithoutAnArmOrALegButNotWithoutHeadOrTorso) {
    const struct {
        const char* limb;
        bool lives;
        std::size_t organs;
    } cases[] = {{"Front Hand", true, 0}, {"Back Leg", true, 0}, {"Head", false, 1}, {"Body", false, 6}};
    for (const auto& [limb, lives, organs] : cases) {
        SCOPED_TRACE(limb);
        Spawn();
        // Collected before the blow, while the organs are still inactive inside the limb;
        // afterwards the limb is gone and they could not be found through it.
        const auto limbOrgans = figure.Limb(limb)->GetAllInChildren<Organ>(Inactive::Include);
        figure.Limb(limb)->Health->ApplyDamage({1000, {}, {}, Game::Core::DamageCause::kImpact, {}});
        for (const auto& organ : limbOrgans) EXPECT_GT(organ->Get<engine::RigidBody>()->Speed(), 3) << organ->Name();
        Play().Wait(1);
        // Knocks the character down, so that a survivor has to prove that it can get up again.
        figure.Controller()->TurnOnRagdoll();
        Play().Wait(3);
        EXPECT_FALSE(figure.Limb(limb));
        EXPECT_EQ(figure.IsStanding(), lives);
        EXPECT_EQ(figure.Controller()->IsAlive(), lives);
        // Organs inside an intact limb are not counted: losing the head gives 1 and losing the
        // torso gives 6, not 7.
        EXPECT_EQ(engine::FindAll<Organ>().size(), organs);
        if (!lives && figure.Limb("Body")) {
            EXPECT_LT(figure.Bounds().Max.y, kFloorY + 0.9f) << "a corpse lies down";
        }
    }
}

TEST_F(BodyTest, ItIsScaledWhereItStandsHoweverFarItHasCome) {
    Spawn();
    // Carries the figure far from where it was spawned, so that scaling about the old place would
    // show as a jump.
    figure.Toss({20, 10}, 0);
    Play().Wait(4);
    const float x = figure.Position().x;
    ASSERT_GT(x, 8);

    float scale = 1;
    for (const float goal : {3.0f, 0.6f, 2.0f}) {
        SCOPED_TRACE(goal);
        // The exact comparison ends because the last step lands on the goal itself instead of
        // passing it.
        while (scale != goal) {
            scale = engine::MoveTowards(scale, goal, 0.03f);
            Parameters("Head")->Set("scale", scale);
            Play().Frames();
            ASSERT_LT(figure.Bounds().Min.y, kFloorY + 1);
        }
        Play().Wait(3);
        EXPECT_TRUE(figure.IsStanding() && figure.IsWhole());
        EXPECT_NEAR(figure.Position().x, x, 2);
        // The figure is 2 high at scale 1, so at scale 3 its top is 6 above the floor; the
        // tolerance grows with it.
        EXPECT_NEAR(figure.Bounds().Max.y, kFloorY + 2 * goal, 0.1f * goal);
    }
}

TEST_F(BodyTest, NoParameterTearsItApartOrFlingsItAway) {
    for (const float scale : {0.6f, 1.0f, 3.0f}) {
        for (const char* limb : kLimbNames) {
            for (const std::string_view key : {"flip v", "flip h", "freeze", "gravity"}) {
                SCOPED_TRACE(fmt::format("{} on {} at scale {}", key, limb, scale));
                Spawn();
                Parameters(limb)->Set("scale", scale);
                Play().Wait(1);
                for (const float gravity : {-2.0f, 1.0f}) {
                    // Buttons answer Press, and a key that is not a button goes on to Set. The
                    // gravity values therefore matter to one key, while the other three are simply
                    // pressed twice, the second time at a random moment.
                    ASSERT_TRUE(Parameters(limb)->Press(key) || Parameters(limb)->Set(key, gravity));
                    Play().Wait(Random::Range(0.1f, 3.0f));
                    ASSERT_TRUE(figure.IsWhole());
                }
                EXPECT_TRUE(StandsWithin(6));
                EXPECT_NEAR(figure.Position().x, 0, 4 * scale);
            }
        }
    }
}

}  // namespace
