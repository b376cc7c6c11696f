/*
 * Covers the saved record from its JSON text up to a restart of the whole game. The plain tests
 * check the text format and the time conversion without a scene. The SavedRecord tests set their
 * options before the first Play, since that is what starts the game, and then look at the store
 * through SDKMediator. The remaining ones build a small scene by hand for the tutorial's voice and
 * for a mediator without an adapter.
 */
#include "engine/audio/audio_source.h"
#include "game/shell/save/player_prefs_sdk_adapter.h"
#include "game/shell/save/sdk_mediator.h"
#include "game/shell/tutorial/tv_education_view.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "support/game/game_test.h"
#include "support/scene_test.h"
#include "support/temp_folder.h"

namespace {

using SavedRecord = GameTest;

TEST(SaveData, IsWrittenAsCompactJsonInFieldOrderAndReadBack) {
    SaveData data{.IsEducationShown = true};
    EXPECT_EQ(data.ToJson(),
              R"({"MusicValue":0.5,"SoundValue":0.5,"Coins":0,"IsEducationShown":true,"EventDataTimes":[]})");

    // 2147483647 is the largest 32-bit integer, and 0.3f has to be written in its short form, not
    // as the longer decimal value that the float really holds.
    data = {.MusicValue = 0.3f, .Coins = 2147483647, .EventDataTimes = {{"T", 3600, {2025, 1, 31, 23, 5, 9}}}};
    EXPECT_EQ(data.ToJson(), R"({"MusicValue":0.3,"SoundValue":0.5,"Coins":2147483647,"IsEducationShown":false,)"
                             R"("EventDataTimes":[{"Title":"T","Time":3600,"SaveTime":)"
                             R"({"Years":2025,"Months":1,"Days":31,"Hours":23,"Minutes":5,"Seconds":9}}]})");
    EXPECT_EQ(SaveData::FromJson(data.ToJson()).value().ToJson(), data.ToJson());
    // An unknown key is skipped and a missing one takes its default, so records with other sets of
    // fields can still be read.
    EXPECT_EQ(SaveData::FromJson(R"({"Coins":7,"Unknown":1})").value().ToJson(), SaveData{.Coins = 7}.ToJson());
}

TEST(SaveData, RejectsWhatIsNoRecord) {
    // Types are not converted here: a number in quotes, a boolean for a number and a 1 for a
    // boolean are each refused, as is 1e30, which no integer field can hold.
    for (const char* text : {"{", "[]", "7", R"({"Coins":"7"})", R"({"Coins":true})", R"({"Coins":1e30})",
                             R"({"IsEducationShown":1})", R"({"EventDataTimes":{}})", R"({"EventDataTimes":[3]})"}) {
        EXPECT_FALSE(SaveData::FromJson(text)) << text;
    }
}

TEST(TimeConverter, NamesTheFirstFieldThatIsOutOfRange) {
    const SaveTime leapDay{2024, 2, 29, 23, 59, 59};
    EXPECT_EQ(TimeConverter::ToSaveTime(TimeConverter::ToDateTime(leapDay)), leapDay);
    // The fields are checked from the year downwards. The empty time also has month 0 and day 0,
    // yet the error names the year. 29 February passes for 2024 above and fails for 2023.
    const std::pair<SaveTime, const char*> cases[] = {
        {{}, "Year"},
        {{2023, 13, 1}, "Month"},
        {{2023, 2, 29}, "Day"},
        {{2023, 1, 1, 24}, "Hour"},
        {{2023, 1, 1, 0, 60}, "Minute"},
        {{2023, 1, 1, 0, 0, -1}, "Second"},
    };
    for (const auto& [time, field] : cases) {
        try {
            TimeConverter::ToDateTime(time);
            // Reached when the conversion did not throw.
            ADD_FAILURE() << field;
        } catch (const std::out_of_range& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with(field)) << error.what();
        }
    }
}

TEST_F(SavedRecord, SurvivesARestartSoOnlyTheFirstRunShowsTheTutorial) {
    const TempFolder folder;
    // Both runs use this folder, so the second one reads what the first has written.
    options.Game.Desktop.DataDir = folder.Path();
    options.Tutorial = true;
    options.BeforeScene = [] { platform::Device().Language = "Turkish"; };
    Play();
    const auto tutorial = engine::Find<TVEducationView>();
    ASSERT_TRUE(tutorial);
    EXPECT_EQ(tutorial->GetInChildren<engine::AudioSource>()->Clip, tutorial->_turkishClip);
    SDKMediator::Instance()->SaveCoins(12);
    Play().TapUi("Close Tutorial Button");
    Play().Wait(1);
    // The reference turns empty once the view it points to is destroyed, which the second of
    // waiting leaves time for.
    EXPECT_FALSE(tutorial);
    Quit();

    Play();
    EXPECT_FALSE(engine::Find<TVEducationView>());
    EXPECT_EQ(SDKMediator::Instance()->GenerateSaveData().Coins, 12);
    Quit();
}

using TutorialVoice = SceneTest;

// The voice is chosen in steps: the clip of the device's language, then the English one, then
// whatever the audio source already had. A language without a clip of its own, such as Russian
// here, goes to the second step.
TEST_F(TutorialVoice, FallsBackOnEnglishAndElseKeepsTheSourcesOwnClip) {
    const auto clip = [](std::string_view name) {
        Resources::Define<engine::AudioClip>(name, [](engine::AudioClip&) {});
        return Resources::Load<engine::AudioClip>(name);
    };
    const Ref<engine::AudioClip> own = clip("own"), english = clip("english"), hindi = clip("hindi");
    const struct {
        std::string language;
        bool hasEnglish;
        Ref<engine::AudioClip> heard;
    } cases[] = {
        {"Hindi", true, hindi},
        {"Russian", true, english},
        {"Unknown", true, english},
        {"Russian", false, own},
    };
    for (const auto& [language, hasEnglish, heard] : cases) {
        // Russian occurs twice, so the path also tells whether the English clip is there;
        // otherwise two cases would share one template name.
        const std::string path = "tv " + language + (hasEnglish ? "" : " mute");
        engine::DefineTemplate(path, [&](SceneObject& root) {
            auto& view = root.Add<TVEducationView>();
            view._hindiClip = hindi;
            if (hasEnglish) view._englishClip = english;
            root.AddChild("Speaker").Add<engine::AudioSource>().Clip = own;
        });
        // The language has to be set before the copy is made, because the view picks its clip from
        // it as it comes to life.
        platform::Device().Language = language;
        const SceneObject& tv = Resources::Require<engine::Template>(path)->Instantiate();
        EXPECT_EQ(tv.GetInChildren<engine::AudioSource>()->Clip, heard) << path;
    }
    // The device is not part of the scene, so the last case's Russian is taken back by hand.
    platform::Device().Language = "English";
}

TEST_F(SavedRecord, DamagedTextIsKeptAsideAndTheGameStartsWithTheDefaults) {
    // The text breaks off after the colon and cannot be parsed. It has to be in the store before
    // the scene loads, as the record is read during the start.
    options.BeforeScene = [] { platform::Preferences().SetString("SaveKey", R"({"Coins":)"); };
    EXPECT_GT(Logged("is damaged"), 0);
    EXPECT_TRUE(SDKMediator::Instance()->GenerateSaveData().IsEducationShown);
    EXPECT_EQ(platform::Preferences().GetString("SaveKey_Damaged"), R"({"Coins":)");
}

TEST_F(SavedRecord, ThreeQuickTapsOnTheLifeTabWipeTheStoreAndTheGameGoesOn) {
    // Each pause is waited before its tap, so the first one separates a series from the taps
    // before it.
    const auto tapAfter = [this](std::initializer_list<float> pauses) {
        for (const float pause : pauses) {
            Play().Wait(pause);
            Play().TapUi("Life Tab Button");
        }
    };
    Play();
    platform::Preferences().SetInt("Mine", 1);
    // The gap of 1.6 seconds is too long, so the taps count as one and then two. The next series
    // spans 2.8 seconds in all, more than the 2.0 here, but each gap is 1.4 and the store is
    // wiped: the limit applies to the gap between taps, not to the whole series.
    tapAfter({2, 1.6f, 0.4f});
    EXPECT_TRUE(platform::Preferences().HasKey("Mine"));
    tapAfter({2, 1.4f, 1.4f});
    EXPECT_FALSE(platform::Preferences().HasKey("Mine"));
    EXPECT_FALSE(SDKMediator::Instance()->GenerateSaveData().IsEducationShown);
    Play().Wait(10);
    // Goes on to pause the engine, so that this path also runs on the emptied store.
    Play().Engine().SetPaused(true);
}

using WithoutAnAdapter = SceneTest;

TEST_F(WithoutAnAdapter, SavesDoNothingAndReadsGiveTheDefaults) {
    auto& mediator = engine::CreateObject("SDKMediator").Add<SDKMediator>();
    mediator.SaveCoins(3);
    EXPECT_EQ(mediator.GenerateSaveData().Coins, 0);
    // Both the save and the read miss the adapter, but the message is written once.
    EXPECT_EQ(Logged("Adapter PlayerPrefsSDKAdapter not found!"), 1);
}

}  // namespace
