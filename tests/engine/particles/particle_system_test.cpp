/*
 * Checks particle systems by emitting a few particles, running frames and looking at what is left.
 * Positions are read from the quads that a system would draw, since the tests have no other view
 * of a particle; numbers come from ParticleCount. The collision tests add boxes to the scene and
 * read their hits through a component on the same object.
 */
#include "engine/particles/particle_system.h"

#include "engine/physics/collider.h"
#include "engine/render/quad.h"
#include "support/scene_test.h"

namespace engine {
namespace {

class Particles : public SceneTest {
protected:
    // What a camera that sees everything would be given.
    std::vector<Quad> Drawn() const {
        const Rect everything = Rect::Around({}, Vec2(1000));
        QuadList quads;
        quads.Reset(everything);
        system->AddQuads(quads, everything);
        return quads.Quads();
    }
    // Throws when nothing is drawn, so a particle that has died fails the test.
    Vec2 OnlyParticle() const { return Drawn().at(0).Bounds().Center(); }

    static SceneObject& Box(Vec2 position, Vec2 size) {
        SceneObject& box = CreateObject("Box");
        box.SetPosition(position);
        box.Add<BoxCollider>(size);
        return box;
    }

    Ref<ParticleSystem> system = CreateObject("Effect").Add<ParticleSystem>();
};

TEST_F(Particles, BurstsAndRateAddUpOverEachRunUpToTheCap) {
    system->StartLifetime = 100;
    system->Bursts = {{.Count = 5}, {.Count = 3, .Time = 0.5f}};
    system->Rate = 10.5f;
    RunFrames();
    EXPECT_EQ(system->ParticleCount(), 5);
    RunSeconds(2);
    // A run lasts a second: 5 + 3 from the bursts and 10 whole particles from the rate of 10.5.
    // The second after it adds nothing.
    EXPECT_EQ(system->ParticleCount(), 18);
    system->Loop = true;
    system->MaxParticles = 50;
    system->Play();
    // Three more runs would bring the count past 70, so the cap is what stops it at 50.
    RunSeconds(3);
    EXPECT_EQ(system->ParticleCount(), 50);
}

TEST_F(Particles, FlyTheWayTheObjectPointsAndFall) {
    system->Object().SetLocalPose({1, 2}, 180, {-2, 2});
    system->Spread = 0;
    system->StartSpeed = 1.5f;
    system->StartLifetime = 2;
    system->GravityScale = 1;
    system->Emit(1);
    // Particles already in the air stay behind when the object moves.
    system->Object().SetPosition({50, 50});
    RunSeconds(1);
    // Turned by 180 degrees they fly left, and the scale of 2 makes the speed 3, so x goes from 1
    // to -2. The mirrored x doesn't turn them round. Gravity takes off half of 9.8.
    EXPECT_LT(Distance(OnlyParticle(), {-2, 2 - 4.9f}), 0.1f);
}

TEST_F(Particles, ALocalSheetFollowsItsObjectAndPlaysItsFrames) {
    system->Space = ParticleSpace::Local;
    system->Sprites = LoadSpriteSheet("effects/puff", 5);
    system->Emit(1);
    system->Object().SetPosition({3, 4});
    RunSeconds(0.5f);
    EXPECT_EQ(OnlyParticle(), Vec2(3, 4));
    // Half of a one-second life is 2.5 of 5 frames, which is index 2.
    EXPECT_EQ(Drawn().at(0).Uv, system->Sprites[2]->Uv());
}

TEST_F(Particles, StopReachesSubSystemsAndTheEffectGoesWithTheLastParticle) {
    system->DestroyWhenDone = true;
    auto& smoke = system->Object().AddChild("Smoke").Add<ParticleSystem>();
    smoke.Loop = true;
    smoke.Rate = 30;
    RunSeconds(2);
    system->Stop();
    RunSeconds(0.5f);
    ASSERT_TRUE(system);
    // Particles live a second, so half of the 30 alive at the stop remain, and they keep the
    // parent's effect alive.
    EXPECT_NEAR(smoke.ParticleCount(), 15, 1);
    RunSeconds(0.6f);
    EXPECT_FALSE(system);
}

struct Splashes : Component {
    std::vector<ParticleCollision> hits;

    void OnParticleCollision(Ref<SceneObject> other) override {
        // Asks for the hit during the callback, and throws if the system has none for this object.
        hits.push_back(Get<ParticleSystem>()->FirstCollisionWith(other).value());
    }
};

TEST_F(Particles, LeaveTheirSourcePassTriggersAndReportASurfaceOnceAFrame) {
    // Surrounds the point where the particles start, so they must be let out of it.
    Box({}, {1, 1});
    Box({0, -2}, {4, 1}).Get<Collider>()->SetTrigger(true);
    const Ref<SceneObject> floor = Box({0, -5}, {10, 2});
    const auto& splashes = system->Object().Add<Splashes>();
    system->Direction = -90;
    system->Spread = 0;
    system->StartSpeed = 20;
    system->Collision.Layers = LayerMask::All();
    system->Emit(3);
    RunSeconds(0.5f);
    ASSERT_EQ(splashes.hits.size(), 1U);
    EXPECT_EQ(splashes.hits[0].Other, floor);
    // The floor's top is -5 + 1 = -4. A particle moves a third of a unit per frame, so this
    // precision needs the hit to be found along its path.
    EXPECT_NEAR(splashes.hits[0].Intersection.y, -4, 0.02f);
    EXPECT_EQ(system->ParticleCount(), 0);
}

TEST_F(Particles, BouncersComeToRestOnTheFloor) {
    Box({0, -2}, {10, 2});
    system->GravityScale = 1;
    system->StartLifetime = 10;
    system->Collision = {.Layers = LayerMask::All(), .Bounce = 0.5f, .LifetimeLoss = 0};
    system->Emit(1);
    RunSeconds(0.7f);
    // The drop of 1 to the floor at -1 takes about 0.45 seconds. Half the speed gives a quarter of
    // the height, so near 0.7 the particle is at the top of its bounce, about -0.75.
    EXPECT_GT(OnlyParticle().y, -0.9f);
    RunSeconds(4);
    EXPECT_NEAR(OnlyParticle().y, -1, 0.03f);
}

}  // namespace
}  // namespace engine
