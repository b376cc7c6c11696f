/*
 * Runs one hand-made animation record through the code that stores, counts, exports and matches
 * it. The shared fixture moves the process into a temporary folder, so the relative path
 * Assets/Resources/AnimationAnalysis lands there, and fills data with three rotation keys on two
 * objects. The file tests go through Files, the counting and export tests through Parser, and the
 * last two cover limb names and the lookup of the animator's asset.
 */
#include <fstream>

#include <nlohmann/json.hpp>

#include "game/characters/animation/analysis/animation_analysis_file_manager.h"
#include "game/characters/animation/limb_tracks.h"
#include "game/characters/animation/smart_animator.h"
#include "platform/temp_folder.h"
#include "support/scene_test.h"

namespace {

namespace Files = AnimationAnalysisFileManager;
namespace Parser = AnimationAnalysisParser;
namespace fs = std::filesystem;

class AnimationRecordTest : public SceneTest {
protected:
    AnimationRecordTest() {
        fs::current_path(_folder.Path());
        data.animationClipName = "Wave";
        data.animationLength = 1.1f;
        // The arm's frame 30 goes in before its frame 15. The export keeps this order, with frame
        // 15 at index 1, while LimbTracks must give frame 15 first.
        data.AddRotationData("Rig/LeftArm", 30, 1.0f, {1, 2, 0.1f}, true, "z");
        data.AddRotationData("Rig", 0, 0.0f, {}, false, "x");
        data.AddRotationData("Rig/LeftArm", 15, 0.5f, {0, 0, -45}, true, "z");
    }
    ~AnimationRecordTest() override { fs::current_path(_home); }

    AnimationAnalysisData data;

private:
    // Initialized before the constructor body changes the directory, so it holds the one to return
    // to. The destructor goes back there before _folder is destroyed.
    fs::path _home = fs::current_path();
    platform::TempFolder _folder;
};

TEST_F(AnimationRecordTest, AJsonFileKeepsEverythingButTheDate) {
    data.analysisDate.Year = 2024;
    data.totalRotationChanges = 7;
    ASSERT_TRUE(Files::SaveAsJson(data, "wave"));

    const auto loaded = Files::LoadFromJson("wave");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->rotationChanges, data.rotationChanges);
    EXPECT_EQ(loaded->ToJson(), data.ToJson());
    EXPECT_EQ(loaded->totalRotationChanges, 7);
    // The year was set to 2024 and yet both ToJson results are equal, so the date is not part of
    // the JSON and comes back as the default.
    EXPECT_EQ(loaded->analysisDate, platform::DateTime{});
}

TEST_F(AnimationRecordTest, FilesThatAreMissingOrMalformedAreReportedAndGiveNothing) {
    EXPECT_FALSE(Files::LoadFromJson("wave"));
    EXPECT_EQ(Logged("No JSON file found: Assets/Resources/AnimationAnalysis/wave.json"), 1);
    EXPECT_FALSE(Files::SaveAnalysisData(data, "wave"));

    // Cut-off text, a wrong outer type, a wrong element type and a wrong field type: each must end
    // in one logged failure, not in an exception.
    for (const char* text : {"{\"frameRate\": ", "[]", R"({"rotationChanges": [3]})", R"({"totalFrames": "many"})"}) {
        std::ofstream(Files::GetResourcesPath() / "wave.json") << text;
        EXPECT_FALSE(Files::LoadFromJson("wave")) << text;
    }
    EXPECT_EQ(Logged("Failed to load JSON data: "), 4);

    // An empty file is enough to be listed, and the wave.json left by the loop does not appear.
    std::ofstream(Files::GetFullPath("jump")) << "";
    EXPECT_EQ(Files::GetAvailableAnalysisFiles(), std::vector<std::string>{"jump"});
}

TEST_F(AnimationRecordTest, StatisticsCountKeysWhereTheSummaryCountsObjects) {
    const Parser::Report statistics = Parser::GetRotationStatistics(&data);
    // Both keys of the one arm are counted here, while the printed summary counts the arm once.
    EXPECT_EQ(statistics["ChildObjects"], 2);
    EXPECT_EQ(statistics["AxisDistribution"].dump(), R"({"z":2,"x":1})");
    Parser::PrintAnalysisInfo(&data);
    EXPECT_EQ(Logged("Child objects: 1"), 1);

    // Both ends of the range belong to it: the keys lie exactly at 0.5 and 1.0.
    EXPECT_EQ(Parser::GetRotationsInTimeRange(&data, 0.5f, 1.0f).size(), 2U);
    EXPECT_EQ(Parser::ExportData(&data)["rotationsByObject"]["Rig/LeftArm"][1].dump(),
              R"({"frame":15,"time":0.5,"rotation":[0.0,0.0,-45.0],"axis":"z","isChild":true})");
    EXPECT_TRUE(Parser::ExportData(nullptr).empty());
}

TEST_F(AnimationRecordTest, ObjectsAreMatchedToLimbsByTheWordsInTheirPaths) {
    // Case does not matter, left means front and right means back. Words must match whole: the
    // "Arm" in "Armature" does not make a hand.
    const std::pair<const char*, const char*> cases[] = {
        {"rig/left_hand", "Front Hand"}, {"RightFoot", "Back Leg"}, {"Armature/Head", ""},
        {"Body/BackArm", "Back Hand"},   {"TORSO", "Body"},         {"Body/Head", "Body"},
    };
    for (const auto& [path, limb] : cases) EXPECT_EQ(LimbNameOfPath(path), limb) << path;
    EXPECT_EQ(LimbTracks(&data).at("Front Hand").front().frame, 15);
}

TEST_F(AnimationRecordTest, TheSmartAnimatorFindsItsAssetOffItsUsualPath) {
    Resources::Define<MainSmartAnimatorSO>("Elsewhere",
                                           [&](auto& asset) { asset.CurrentAnimationAnalysisData = data; });
    engine::CreateObject("Animator").Add<SmartAnimatorController>();
    // Compares addresses, so the controller must lead to this very record and not to an equal
    // copy.
    EXPECT_EQ(SmartAnimatorController::Instance()->CurrentAnimationAnalysisData().Get(), &data);
}

}  // namespace
