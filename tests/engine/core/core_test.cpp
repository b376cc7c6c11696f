/*
 * Checks the small tools of the engine's core one by one: angles and rounding, curves, random
 * numbers, resources and the log file. The tests share no state of their own; those that touch
 * random numbers or resources run on the scene fixture.
 */
#include <set>

#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "support/scene_test.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using Core = SceneTest;

TEST(Math, AnglesWrapIntoHalfOpenRanges) {
    for (const auto& [angle, wrapped] :
         {std::pair{-180.0f, 180.0f}, {180.0f, 180.0f}, {181.0f, -179.0f}, {-720.0f, 0.0f}})
        EXPECT_EQ(WrapAngle180(angle), wrapped) << angle;
    // Adding 360 to so small a negative number rounds to exactly 360 in a float, which lies
    // outside the range.
    EXPECT_LT(WrapAngle360(-1e-7f), 360.0f);
    EXPECT_EQ(DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_EQ(SnapToRightAngle(-10.0f), 0.0f);
    EXPECT_EQ(DirectionOf(-450.0f), kDown);
}

TEST(Math, RoundingGoesToEvenAndSaturates) {
    constexpr int kMax = std::numeric_limits<int>::max();
    for (const auto& [value, rounded] : {std::pair{0.5f, 0}, {1.5f, 2}, {-2.5f, -2}, {1e30f, kMax}, {NAN, 0}})
        EXPECT_EQ(RoundToInt(value), rounded) << value;
    // Half a cell from the offset is a tie: (1 - 0.5) / 1 = 0.5 rounds to the even 0, which gives
    // 0 + 0.5.
    EXPECT_EQ(SnapToGrid(1.0f, 1.0f, 0.5f), 0.5f);
    // A grid of 0 leaves the value alone instead of dividing by it.
    EXPECT_EQ(SnapToGrid(1.3f, 0.0f), 1.3f);
}

TEST(Curves, JoinTheirKeysAndAreFlatBeyondThem) {
    const Curve peak = Curve::Linear({{0, 0}, {2, 4}, {3, 1}});
    for (const auto& [time, value] : {std::pair{-1.0f, 0.0f}, {0.5f, 1.0f}, {2.0f, 4.0f}, {2.25f, 3.25f}, {9.0f, 1.0f}})
        EXPECT_FLOAT_EQ(peak.Evaluate(time), value) << time;
    // The smooth step 3t² - 2t³ at 0.25 is 0.1875 - 0.03125.
    EXPECT_FLOAT_EQ(Curve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f), 0.15625f);
}

TEST_F(Core, ASeedRepeatsItsNumbersAndARangeLeavesOutItsEnd) {
    const auto draw = [](std::uint64_t seed) {
        Random::Seed(seed);
        std::vector<int> numbers(100);
        std::ranges::generate(numbers, [] { return Random::Range(-1, 2); });
        return numbers;
    };
    const std::vector<int> numbers = draw(7);
    EXPECT_EQ(numbers, draw(7));
    EXPECT_NE(numbers, draw(8));
    EXPECT_EQ(std::set(numbers.begin(), numbers.end()), (std::set{-1, 0, 1}));
}

TEST_F(Core, AFolderOfResourcesEndsAtASlashAndAFailedAssetKeepsFailing) {
    for (const char* path : {"Notes/b", "Notes/a", "Notes Old/c"}) Resources::Define<TextAsset>(path);
    const auto notes = Resources::LoadAll<TextAsset>("Notes");
    ASSERT_EQ(notes.size(), 2U);
    // "a" was defined after "b", so the result is sorted by path and not by order of definition.
    EXPECT_EQ(notes[0]->Name, "a");

    Resources::Define<TextAsset>("Lost", [](TextAsset& asset) { asset.Text = Resources::ReadFile("lost.txt"); });
    EXPECT_THROW(Resources::Load<TextAsset>("Lost"), AssetError);
    // The second load must not hand out the asset that the first left half made.
    EXPECT_THROW(Resources::Load<TextAsset>("Lost"), AssetError);
}

TEST(LogFile, KeepsTheNewestLinesWithinItsCap) {
    const TempFolder folder;
    Log::Open({.File = folder / "game.log"});
    // Each number is padded to 1000 characters, so about 10 MB is written, twice the limit checked
    // below. Numbers are aligned right, which is why the last line ends in its digits.
    for (int line = 0; line <= 10'000; ++line) Log::Error("{:1000}", line);
    Log::Close();
    std::uintmax_t bytes = 0;
    // Adds up all files in the folder, so older parts of the log count towards the cap as well.
    for (const auto& file : std::filesystem::directory_iterator(folder.Path())) bytes += file.file_size();
    EXPECT_LT(bytes, 5'000'000U);
    EXPECT_TRUE(ReadWholeFile(folder / "game.log").value().ends_with("10000\n"));
}

}  // namespace
}  // namespace engine
