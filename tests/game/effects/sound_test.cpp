/*
 * Plays sounds through the manager and checks the volumes, lifetimes and warnings that result.
 * Each accepted sound gets an emitter, which the tests hold by a reference that turns false once
 * the emitter is gone. The profile is shared within a test and often changed between two calls.
 * The mix test also renders audio into memory, one frame at a time, to measure real peaks.
 */
#include <gmock/gmock.h>

#include "content/effects/sounds.h"
#include "engine/audio/audio_mixer.h"
#include "game/effects/sound/multy_sound_profile.h"
#include "game/effects/sound/sound_manager.h"
#include "game/effects/sound/sound_player.h"
#include "support/scene_test.h"

namespace Game::Audio {
namespace {

using testing::ElementsAre;

class SoundTest : public SceneTest {
protected:
    SoundTest() {
        content::DefineSounds();
        profile.clips = engine::LoadAudioClips("weapons/fuse");
        profile.baseVolume = 0.9f;
    }

    static SoundManager& AddManager() { return engine::CreateObject("Sound").Add<SoundManager>(); }
    static std::size_t EmitterCount() { return engine::FindAll<SoundEmitter>().size(); }

    SoundProfile profile;
};

TEST_F(SoundTest, EachNewSoundTurnsTheOthersDownByTheCrowdTable) {
    // Has to happen before the manager is created, so that it warns once and falls back to its
    // built-in table.
    Resources::Remove(MultySoundProfile::kPath);
    SoundManager& manager = AddManager();
    EXPECT_EQ(Logged("MultySoundProfile not found in Resources"), 1);

    const Ref<SoundEmitter> flat = manager.Play2D(profile);
    const Ref<SoundEmitter> first = manager.PlayAt(profile, {});
    std::vector<float> volumes;
    for (int others = 1; others <= 9; ++others) {
        EXPECT_FLOAT_EQ(manager.PlayAt(profile, {})->Source->Volume, 0.9f);
        volumes.push_back(first->Source->Volume);
    }
    // The newest sound plays at its base volume of 0.9, while the older one takes the table's
    // value itself: 1.0 with one newer sound, 0.25 with nine.
    EXPECT_THAT(volumes, ElementsAre(1.0f, 0.8f, 0.8f, 0.6f, 0.6f, 0.4f, 0.4f, 0.4f, 0.25f));
    EXPECT_FLOAT_EQ(flat->Source->Volume, 0.9f);

    manager.StopAllSounds();
    RunFrames();
    // The 2D sound is exempt from both rules: newer sounds do not turn it down, and stopping all
    // sounds leaves it alive.
    EXPECT_TRUE(flat);
    EXPECT_EQ(EmitterCount(), 1U);
}

TEST_F(SoundTest, TheAssetReplacesTheCrowdTable) {
    Resources::Define<MultySoundProfile>(MultySoundProfile::kPath, [](MultySoundProfile& table) {
        table._volumeByAmounts = {{2, 0.9f}};
        table._volumeOutOfRange = 0.5f;
    });
    // The table lists only an amount of 2, so 3 gets the out-of-range volume. The asset must be
    // defined before this manager is made.
    const SoundManager& manager = AddManager();
    EXPECT_FLOAT_EQ(manager.CalculateVolumeMultiplier(2), 0.9f);
    EXPECT_FLOAT_EQ(manager.CalculateVolumeMultiplier(3), 0.5f);
}

TEST_F(SoundTest, TenHitsAtOnceFollowTheCrowdTableInTheMixAndDoNotClip) {
    engine::AudioDevice& device = engine::State<engine::AudioMixer>().UseMemory();
    SoundManager& manager = AddManager();
    // Starts the given number of sounds together, then renders until the last emitter has gone and
    // returns the loudest sample of either channel. A looping sound would keep this from ending.
    const auto peakOf = [&](Ref<SoundProfile> sound, int count) {
        for (int i = 0; i < count; ++i) manager.PlayAt(sound, {});
        float peak = 0.0f;
        while (EmitterCount() > 0) {
            RunFrames();
            for (const auto [left, right] : device.Render(engine::kFrameSeconds)) {
                peak = std::max({peak, std::abs(left), std::abs(right)});
            }
        }
        return peak;
    };
    // One clip at one volume and pitch: the nine earlier hits are turned down to 0.25, the last keeps its 0.9.
    profile.clips.resize(1);
    // The expected ratio is (0.9 + 2.25) / 0.9 = 3.5.
    EXPECT_NEAR(peakOf(profile, 10) / peakOf(profile, 1), (0.9f + 9 * 0.25f) / 0.9f, 0.05f);

    for (const char* material :
         {"wood", "stone", "brick", "soil", "sand", "glass", "metal", "obsidian", "cloth", "flesh", "tnt", "plastic"}) {
        const std::string sound = fmt::format("materials/{}_hit", material);
        const float one = peakOf(content::FindSound(sound), 1);
        const float ten = peakOf(content::FindSound(sound), 10);
        EXPECT_GT(one, 0.05f) << sound;
        // Leaves a margin over the ratio of 3.5 measured above; ten equal hits at full volume
        // could add up to ten times the peak.
        EXPECT_LT(ten, 4.0f * one) << sound;
        EXPECT_LT(ten, 1.0f) << sound;
    }
}

TEST_F(SoundTest, AnEmitterGoesWhenItsSoundEndsInRealTimeUnlessItLoops) {
    SoundManager& manager = AddManager();
    Time::SetScale(0.0f);
    profile.randomDelay = {0.5f, 0.5f};
    const Ref<SoundEmitter> once = manager.PlayAt(profile, {});
    // Changed after the first sound began, so it makes only the second one loop.
    profile.loop = true;
    const Ref<SoundEmitter> looping = manager.PlayAt(profile, {});

    // The fixed delay of 0.5 s puts the end at the clip's length plus 0.5 s, between this check
    // and the next 0.2 s later. Time is stopped throughout, so only real time can end the sound.
    RunSeconds(profile.clips[0]->Length() + 0.4f);
    EXPECT_TRUE(once);
    RunSeconds(0.2f);
    EXPECT_FALSE(once);
    EXPECT_TRUE(looping);
}

TEST_F(SoundTest, NothingIsMadeWithoutSomethingToPlay) {
    SoundManager& manager = AddManager();
    SoundProfile silent;
    EXPECT_FALSE(manager.PlayAt(nullptr, {}));
    EXPECT_FALSE(manager.Play2D(silent));
    // A list that holds only a null clip must count as silent, just like an empty one.
    silent.clips = {nullptr};
    EXPECT_FALSE(manager.PlayAt(silent, {}));
    manager.soundEnabled = false;
    EXPECT_FALSE(manager.PlayAt(profile, {}));
    EXPECT_EQ(manager.Object().ChildCount(), 0);
}

TEST_F(SoundTest, APlayerWarnsKeepsItsIntervalAndLetsASlowedSoundFinish) {
    auto& player = engine::CreateObject("Bell").Add<SoundPlayer>();
    player.Play();
    player.SetProfile(profile);
    player.Play();
    EXPECT_EQ(Logged("Bell: SoundPlayer has no profile."), 1);
    EXPECT_EQ(Logged("Bell: SoundManager not found."), 1);

    AddManager();
    player.minInterval = 0.5f;
    player.pitchMul = 0.5f;
    // The earlier attempt without a manager must not have started the interval, or this call would
    // be refused as well and no emitter would exist below.
    player.Play();
    RunSeconds(0.3f);
    player.Play();
    EXPECT_EQ(EmitterCount(), 1U);
    // Half the pitch doubles the playing time, so the sound must still be alive after one and a
    // half clip lengths.
    RunSeconds(1.5f * profile.clips[0]->Length());
    EXPECT_EQ(EmitterCount(), 1U);
    player.StopLast();
    RunFrames();
    EXPECT_EQ(EmitterCount(), 0U);
}

}  // namespace
}  // namespace Game::Audio
