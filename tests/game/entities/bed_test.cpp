/*
 * Hands made-up contacts to a bed and checks the velocities it gives to the bodies that hit it.
 * Contacts are passed straight to the handler and velocities are read before any physics step, so
 * only the bed's own effect shows. The bed stands far above the boxes to keep real contacts out.
 */
#include "engine/physics/joint.h"
#include "entity_test.h"
#include "game/entities/furniture/bed_entity.h"

namespace {

class BedTest : public EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        bed = Make("Bed", {0, 20}).Get<BedEntity>();
        // The bed itself must not fall or be pushed while the boxes are tested.
        bed->Body->SetType(engine::BodyType::Kinematic);
        bed->_bounceCoefficient = 0.5f;
        bed->_minBounceSpeed = 1.0f;
    }

    // What the hitting box, a box hinged to it and a box standing apart move at once the hit has landed.
    std::array<Vec2, 3> Bounce(float contactSpeed, Vec2 hitterVelocity = {},
                               engine::BodyType hitterType = engine::BodyType::Dynamic) {
        Entity& hitter = MakeBox({0, 5});
        Entity& hinged = MakeBox({1, 5});
        const Entity& apart = MakeBox({5, 5});
        hitter.Object().Add<engine::HingeJoint>().SetConnectedBody(hinged.Body);
        hitter.Body->SetType(hitterType);
        hitter.Body->SetVelocity(hitterVelocity);
        bed->OnContactBegin(Touch(*bed, hitter, contactSpeed));
        return {hitter.Body->Velocity(), hinged.Body->Velocity(), apart.Body->Velocity()};
    }

    Ref<BedEntity> bed;
};

TEST_F(BedTest, ThrowsBackTheHitterWithAllThatIsJoinedToIt) {
    const auto [hitter, hinged, apart] = Bounce(-10.0f);
    // Half of the contact speed of 10, handed unchanged to the hinged box.
    EXPECT_TRUE(IsNear(hitter, {5, 0}));
    EXPECT_TRUE(IsNear(hinged, {5, 0}));
    EXPECT_TRUE(IsNear(apart, {}));
}

TEST_F(BedTest, BouncesASlowContactOnlyWhenTheHitterItselfMovesFast) {
    EXPECT_TRUE(IsNear(Bounce(-0.5f)[0], {}));
    // The hitter's speed of 2 exceeds the minimum of 1, but the throw still follows the contact:
    // 0.5 * 0.5 = 0.25. It replaces the old velocity, so the upward 2 is lost.
    EXPECT_TRUE(IsNear(Bounce(-0.5f, {0, 2})[0], {0.25f, 0}));
}

TEST_F(BedTest, KeepsItsCoefficientWithinZeroAndOneAndLeavesKinematicBodiesAlone) {
    bed->_bounceCoefficient = 3.0f;
    EXPECT_TRUE(IsNear(Bounce(-10.0f)[0], {10, 0}));
    bed->_bounceCoefficient = -1.0f;
    // A coefficient held at zero stops the hitter: its -10 becomes 0.
    EXPECT_TRUE(IsNear(Bounce(-10.0f, {-10, 0})[0], {}));
    EXPECT_TRUE(IsNear(Bounce(-10.0f, {-10, 0}, engine::BodyType::Kinematic)[0], {-10, 0}));
}

}  // namespace
