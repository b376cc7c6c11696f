/*
 * Checks the audio engine by measuring the sound it mixes. The main fixture switches the mixer to
 * a device in memory, writes sine tones to files, plays them through AudioSource components and
 * pulls out the mix frame by frame; Level then tells how strong one tone is on one side. Two
 * pitches let two sources be told apart within one mix. Running frames and rendering are separate
 * steps, which Listen keeps in pace. A second suite leaves the memory device out and follows
 * playing time alone, then decodes the shipped sounds.
 */
#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <numbers>

#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/asset_failure.h"
#include "support/scene_test.h"

namespace engine {
namespace {

constexpr int kRate = AudioDevice::kMemoryRate;
// A tenth of a second holds 40 whole cycles of the low tone and 100 of the high one, so neither
// leaks into the measurement of the other.
constexpr float kLow = 400.0f;
constexpr float kHigh = 1000.0f;
constexpr float kSilent = 0.0005f;

using Mix = std::vector<StereoSample>;

// How much of one frequency a side holds.
float Level(const Mix& mix, float hertz, float StereoSample::*side = &StereoSample::Left) {
    // Correlating with both a sine and a cosine makes the result independent of phase. A sine of
    // amplitude A sums to A * N / 2 over N samples, so doubling and dividing by N gives back A. An
    // empty mix gives NaN, which fails the comparisons made with it.
    double sines = 0.0;
    double cosines = 0.0;
    for (int i = 0; i < std::ssize(mix); ++i) {
        const double phase = 2.0 * std::numbers::pi * hertz * i / kRate;
        sines += mix[i].*side * std::sin(phase);
        cosines += mix[i].*side * std::cos(phase);
    }
    return static_cast<float>(2.0 * std::hypot(sines, cosines) / static_cast<double>(mix.size()));
}

class AudioTest : public SceneTest {
protected:
    AudioTest() { std::filesystem::create_directories(folder); }
    ~AudioTest() override { std::filesystem::remove_all(folder); }

    Ref<AudioClip> ClipOf(const std::string& name, const std::string& bytes) {
        // The temporary stream is closed at the end of this statement, so the bytes are on disk
        // before the clip is loaded.
        std::ofstream(folder / name, std::ios::binary) << bytes;
        // The path is captured by value because the loader may outlive this call.
        Resources::Define<AudioClip>(name, [file = folder / name](AudioClip& clip) { clip.File = file; });
        return Resources::Load<AudioClip>(name);
    }

    // One second as an .au file, whose header is six big-endian words.
    Ref<AudioClip> Tone(float hertz) {
        constexpr int kMagic = 0x2e736e64;
        constexpr int kHeaderBytes = 24;
        constexpr int kLinear16 = 3;
        std::string bytes;
        // Writes the lowest size bytes of value, highest first: put(3, 4) gives 0, 0, 0, 3.
        // Negative samples come out as two's complement, so -800 in two bytes is FC E0.
        const auto put = [&bytes](int value, int size) {
            while (size-- > 0) bytes += static_cast<char>(value >> (8 * size));
        };
        for (const int word : {kMagic, kHeaderBytes, 2 * kRate, kLinear16, kRate, 1}) put(word, 4);
        // A peak of 800 out of 32767 is quiet enough for many tones to be summed with room to
        // spare.
        for (int i = 0; i < kRate; ++i)
            put(static_cast<int>(800 * std::sin(2 * std::numbers::pi * hertz * i / kRate)), 2);
        return ClipOf(std::to_string(hertz) + ".au", bytes);
    }

    // The clip has to be set before Play. Callers change volume, pitch and the rest afterwards,
    // which still counts because nothing is rendered until they call Listen.
    AudioSource& Playing(Ref<AudioClip> clip, float delay = 0.0f) {
        auto& source = CreateObject("Source").Add<AudioSource>();
        source.Clip = clip;
        source.Play(delay);
        return source;
    }

    // A tenth of a second, after another in which changes of volume settle.
    Mix Listen() {
        constexpr int kFrames = 6;
        Mix mix;
        // Frames -6 to -1 are rendered and thrown away, and 0 to 5 are kept. Each call therefore
        // uses up 0.2 seconds of a clip, which the tests must fit into a one-second tone or else
        // loop it.
        for (int frame = -kFrames; frame < kFrames; ++frame) {
            RunFrames();
            const Mix part = device.Render(kFrameSeconds);
            if (frame >= 0) mix.insert(mix.end(), part.begin(), part.end());
        }
        return mix;
    }

    // The process id keeps test processes that run at the same time from deleting each other's
    // files.
    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("audio_test_" + std::to_string(getpid()));
    AudioDevice& device = State<AudioMixer>().UseMemory();
};

TEST_F(AudioTest, SoundsComeFromTheirSideOfTheListener) {
    CreateObject("Camera").Add<AudioListener>().Object().SetPosition({100.0f, 0.0f});
    AudioSource& positional = Playing(Tone(kLow));
    positional.SpatialBlend = 1.0f;
    // At 10 units away the source is within MinDistance, so distance takes nothing off and the
    // difference between the sides comes from direction alone.
    positional.MinDistance = 20.0f;
    positional.Object().SetPosition({90.0f, 0.0f});
    AudioSource& flat = Playing(Tone(kHigh));

    Mix mix = Listen();
    EXPECT_GT(Level(mix, kLow), 2.0f * Level(mix, kLow, &StereoSample::Right));
    EXPECT_GT(Level(mix, kHigh), 10.0f * kSilent);
    EXPECT_NEAR(Level(mix, kHigh), Level(mix, kHigh, &StereoSample::Right), kSilent);

    positional.Object().SetPosition({110.0f, 0.0f});
    flat.StereoPan = -1.0f;
    mix = Listen();
    EXPECT_GT(Level(mix, kLow, &StereoSample::Right), 2.0f * Level(mix, kLow));
    EXPECT_GT(Level(mix, kHigh), 5.0f * Level(mix, kHigh, &StereoSample::Right));
}

TEST_F(AudioTest, LoudnessFollowsDistanceVolumeAndGroup) {
    AudioGroup group;
    AudioSource& source = Playing(Tone(kLow));
    // Seven calls of Listen take 1.4 seconds, longer than the tone.
    source.Loop = true;
    source.Group = group;
    source.SpatialBlend = 1.0f;
    source.MinDistance = 5.0f;
    source.MaxDistance = 25.0f;
    const float full = Level(Listen(), kLow);

    // Share is the expected loudness relative to full. Logarithmic is MinDistance / distance, held
    // between the two limits: 5 / 10 is 0.5, and 90 counts as 25, giving 5 / 25 = 0.2. Linear
    // falls from 1 at 5 to 0 at 25, so 20 gives 5 / 20 = 0.25. The last row multiplies the
    // source's volume by the group's, 0.5 * 0.6 = 0.3.
    const struct {
        AudioRolloff rolloff;
        float distance, volume, groupVolume, share;
    } cases[] = {
        {AudioRolloff::Logarithmic, 4.0f, 1.0f, 1.0f, 1.0f},  {AudioRolloff::Logarithmic, 10.0f, 1.0f, 1.0f, 0.5f},
        {AudioRolloff::Logarithmic, 90.0f, 1.0f, 1.0f, 0.2f}, {AudioRolloff::Linear, 20.0f, 1.0f, 1.0f, 0.25f},
        {AudioRolloff::Linear, 30.0f, 1.0f, 1.0f, 0.0f},      {AudioRolloff::Linear, 0.0f, 0.5f, 0.6f, 0.3f},
    };
    for (const auto& row : cases) {
        source.Rolloff = row.rolloff;
        // Moving along y alone keeps the source centred, so panning can't change the left side
        // that Level measures.
        source.Object().SetPosition({0.0f, row.distance});
        source.Volume = row.volume;
        group.Volume = row.groupVolume;
        EXPECT_NEAR(Level(Listen(), kLow) / full, row.share, 0.02f) << "at " << row.distance;
    }
}

TEST_F(AudioTest, DoublePitchIsDoubleFrequencyAndHalfTheTime) {
    AudioSource& source = Playing(Tone(kLow));
    source.Pitch = 2.0f;
    const Mix mix = Listen();
    EXPECT_GT(Level(mix, 2.0f * kLow), 10.0f * kSilent);
    EXPECT_LT(Level(mix, kLow), kSilent);

    // At double pitch the tone lasts 0.5 seconds. Listen has used 0.2, so this stops at 0.45 and
    // the next run at 0.55, on either side of the end.
    RunSeconds(0.25f);
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.1f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, WhenVoicesRunOutPriorityDecidesAndThenLoudness) {
    AudioSource& odd = Playing(Tone(kHigh));
    odd.Loop = true;
    odd.Volume = 0.5f;
    const Ref<AudioClip> low = Tone(kLow);
    std::vector<Ref<AudioSource>> crowd;
    // These take up as many voices as there are, at equal priority and greater volume, which
    // leaves none for the odd one. It goes on playing unheard.
    for (int i = 0; i < AudioDevice::kVoices; ++i) crowd.emplace_back(Playing(low));
    EXPECT_LT(Level(Listen(), kHigh), kSilent);
    EXPECT_TRUE(odd.IsPlaying());

    odd.Priority = 0;
    EXPECT_GT(Level(Listen(), kHigh), 5.0f * kSilent);

    // A lower number wins, so 256 puts it behind the crowd and full volume doesn't help.
    odd.Priority = 256;
    odd.Volume = 1.0f;
    EXPECT_LT(Level(Listen(), kHigh), kSilent);

    // The fourth Listen ends at 0.8 seconds, so the voice is freed by this and not by the crowd's
    // tones running out.
    Destroy(crowd.back()->Object());
    EXPECT_GT(Level(Listen(), kHigh), 5.0f * kSilent);
}

TEST_F(AudioTest, DelayPauseAndDeactivationKeepItSilent) {
    // The first Listen keeps 0.1 to 0.2 seconds, before the delay is over, and the second 0.3 to
    // 0.4, after it.
    AudioSource& source = Playing(Tone(kLow), 0.25f);
    EXPECT_LT(Level(Listen(), kLow), kSilent);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_GT(Level(Listen(), kLow), 10.0f * kSilent);

    const float time = source.Time();
    app.SetPaused(true);
    // This render is discarded so that the sound can fade out before silence is measured.
    device.Render(0.1f);
    EXPECT_LT(Level(device.Render(0.1f), kLow), kSilent);
    app.SetPaused(false);
    // The first frame after a pause may report the whole pause as its length. The clip must not
    // skip ahead by it.
    app.RunFrame({.RealSeconds = 60.0f});
    EXPECT_EQ(source.Time(), time);
    EXPECT_GT(Level(Listen(), kLow), 10.0f * kSilent);

    source.Object().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_LT(Level(Listen(), kLow), kSilent);
}

TEST_F(AudioTest, BadFilesAreNamed) {
    const std::string whole = Resources::ReadFile("sounds/weapons/explosion_1.ogg");
    const auto names = [](const char* name) { return testing::ThrowsMessage<AssetError>(testing::HasSubstr(name)); };
    EXPECT_THAT([] { LoadAudioClips("weapons/kazoo"); }, names("weapons/kazoo_1.ogg"));
    EXPECT_THAT([&] { Playing(ClipOf("junk.ogg", "not a sound")); }, names("junk.ogg"));
    EXPECT_THAT([&] { Playing(ClipOf("cut.ogg", whole.substr(0, whole.size() / 2))); }, names("cut.ogg"));
    std::string flipped = whole;
    // One changed bit leaves the size as it was, so the damage shows only in the contents, which
    // Ogg guards with a checksum in each page.
    flipped[flipped.size() / 2] ^= 1;
    EXPECT_THAT([&] { Playing(ClipOf("flipped.ogg", flipped)); }, names("flipped.ogg"));
}

TEST_F(AudioTest, PreparedClipsPlayAndOneThatCannotBeDecodedIsReportedAFrameLater) {
    const Ref<AudioClip> low = Tone(kLow);
    // Its header promised a second, and half of it is left by the time it is decoded.
    const Ref<AudioClip> cut = Tone(kHigh);
    // Has to come before the file is cut, so that the length is taken from the whole file.
    cut->Length();
    // Read before the next line opens the file for writing, which empties it.
    const std::string whole = *ReadWholeFile(cut->File);
    std::ofstream(cut->File, std::ios::binary) << whole.substr(0, whole.size() / 2);
    device.Prepare({low, cut});

    Playing(low);
    EXPECT_GT(Level(Listen(), kLow), 10.0f * kSilent);
    // Decoding finishes at no fixed frame, so frames run until the failure arrives. The time limit
    // makes a missing report fail the test instead of hanging it.
    const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!FirstAssetFailure() && std::chrono::steady_clock::now() < patience) RunFrames();
    EXPECT_THAT(FirstAssetFailure(), testing::Optional(testing::HasSubstr(cut->File.filename().string())));
    expectedUncaught = 1;
}

using AudioWithoutDeviceTest = SceneTest;

TEST_F(AudioWithoutDeviceTest, ClipsFollowRealTimeWhileGameTimeStandsStill) {
    Time::SetScale(0.0f);
    auto& source = CreateObject("Engine").Add<AudioSource>();
    source.PlayOnCreate = true;
    source.Loop = true;
    source.Clip = LoadAudioClip("vehicles/buggy_engine_1");
    const float length = source.Clip->Length();

    RunSeconds(length + 0.5f);
    // One full loop and half a second more leaves the clip at 0.5.
    EXPECT_NEAR(source.Time(), 0.5f, 2.0f * kFrameSeconds);

    source.Loop = false;
    RunSeconds(length);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), length);
}

TEST_F(AudioWithoutDeviceTest, ASourceThatPlaysWhenItAppearsPlaysFromTheStartWheneverItIsSwitchedOnAgain) {
    const Ref<AudioClip> clip = LoadAudioClip("vehicles/buggy_engine_1");
    SceneObject& parent = CreateObject("Parent");
    const auto sourceOn = [&](const char* name, bool playOnCreate) -> AudioSource& {
        auto& source = parent.AddChild(name).Add<AudioSource>();
        source.PlayOnCreate = playOnCreate;
        return source;
    };
    AudioSource& appearing = sourceOn("Appearing", true);
    AudioSource& played = sourceOn("Played", false);
    // Chosen after it came on: it first plays just before its first frame.
    appearing.Clip = clip;
    played.Clip = clip;
    played.Play();
    RunFrames();
    ASSERT_TRUE(appearing.IsPlaying());

    const std::pair<const char*, std::function<void(bool)>> kSwitches[] = {
        {"a parent", [&](bool on) { parent.SetActive(on); }},
        {"its object", [&](bool on) { appearing.Object().SetActive(on); }},
        {"itself", [&](bool on) { appearing.SetEnabled(on); }},
    };
    for (const auto& [name, turn] : kSwitches) {
        SCOPED_TRACE(name);
        // Moves the clip off its start, so that a time of 0 below proves a restart. The source
        // started by Play is stopped by the first switch and must stay stopped through all three.
        RunSeconds(0.2f);
        turn(false);
        EXPECT_FALSE(appearing.IsPlaying());
        RunFrames();
        turn(true);
        EXPECT_TRUE(appearing.IsPlaying());
        EXPECT_EQ(appearing.Time(), 0.0f);
        EXPECT_FALSE(played.IsPlaying());
    }
}

TEST_F(AudioWithoutDeviceTest, EveryShippedSoundIsAVariantThatDecodesWithoutClippingToTheLengthOfItsHeader) {
    const std::filesystem::path root = Resources::FilePath("sounds");
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".ogg") continue;
        ++files;
        const std::string name = entry.path().lexically_relative(root).string();
        // Turns "weapons/explosion_1.ogg" into "weapons/explosion". A name with no number to strip
        // leads to a file that doesn't exist, and loading throws.
        LoadAudioClips(name.substr(0, name.rfind('_')));
    }

    const auto clips = Resources::LoadAll<AudioClip>();
    ASSERT_GT(files, 0U);
    // Loading one group several times must not add clips twice, and a file that its group's
    // loading passes over shows up here as a missing clip.
    EXPECT_EQ(clips.size(), files);
    for (const Ref<AudioClip>& clip : clips) {
        const MonoSamples samples = clip->Decode();
        const auto [lowest, highest] = std::ranges::minmax(samples.Values);
        // The peak is compared as an int, in which -32768 can be negated. The lower bound catches
        // near silence, the upper one clipping.
        EXPECT_THAT(std::max<int>(-lowest, highest), testing::AllOf(testing::Gt(3000), testing::Lt(32000)))
            << clip->Name;
        EXPECT_EQ(clip->Length(), static_cast<float>(samples.Values.size()) / static_cast<float>(samples.Rate))
            << clip->Name;
    }
}

}  // namespace
}  // namespace engine
