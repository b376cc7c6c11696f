#include "game/effects/blood/blood_particle.h"

#include <gmock/gmock.h>

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "game/effects/sound/sound_emitter.h"
#include "game/effects/sound/sound_manager.h"
#include "support/scene_test.h"

namespace {

using testing::ElementsAre;

constexpr float kSpeed = 20.0f;

class BloodSprayTest : public SceneTest {
protected:
    BloodSprayTest() {
        engine::CreateObject("Sound").Add<Game::Audio::SoundManager>();
        // A splash that rings until it is stopped, so that each one stays countable.
        splash.clips = engine::LoadAudioClips("bodies/blood_splash");
        splash.loop = true;
        SceneObject& floor = engine::CreateObject("Floor");
        floor.SetPosition({0.0f, -4.9f});
        floor.Add<engine::BoxCollider>(Vec2(40.0f, 2.0f));
    }

    // Its drops fly straight down and land on the floor.
    engine::ParticleSystem& Spray(Vec2 position) {
        SceneObject& object = engine::CreateObject("Blood");
        object.SetPosition(position);
        auto& system = object.Add<engine::ParticleSystem>();
        system.PlayOnEnable = false;
        system.Direction = -90.0f;
        system.Spread = 0.0f;
        system.StartSpeed = kSpeed;
        system.StartLifetime = 10.0f;
        system.Collision.Layers = engine::LayerMask::All();
        object.Add<BloodParticle>().sound = splash;
        return system;
    }

    static int Splashes() { return static_cast<int>(engine::FindAll<Game::Audio::SoundEmitter>().size()); }

    Game::Audio::SoundProfile splash;
};

TEST_F(BloodSprayTest, AllSpraysThatLandInOneFrameMakeOneSplashAndTheNextFrameAnother) {
    // The floor's top is 11.7 frames of flight below the first three, and the last starts one frame higher.
    std::vector<engine::ParticleSystem*> sprays;
    for (const float x : {-6.0f, 0.0f, 6.0f}) sprays.push_back(&Spray({x, 0.0f}));
    sprays.push_back(&Spray({3.0f, kSpeed * engine::kFrameSeconds}));
    for (engine::ParticleSystem* spray : sprays) spray->Emit(2);

    std::vector<int> heard;
    for (int frame = 0; frame < 16; ++frame) {
        RunFrames();
        heard.push_back(Splashes());
    }
    EXPECT_THAT(heard, ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 2, 2, 2));
    for (const engine::ParticleSystem* spray : sprays) EXPECT_EQ(spray->ParticleCount(), 0);
}

}  // namespace
