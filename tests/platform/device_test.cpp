#include "platform/desktop/desktop_device.h"
#include "support/scene_test.h"

namespace platform {
namespace {

using DeviceTest = SceneTest;

TEST_F(DeviceTest, TheVirtualWallClockFollowsRealTimeWhileTheGameStandsStill) {
    const Instant start = Device().Now();
    engine::Time::SetScale(0.0f);
    RunFrames(120);
    EXPECT_NEAR(SecondsBetween(start, Device().Now()), 2.0, 1e-3);
}

TEST(DateTimeTest, ConvertsEveryRealDateAndRefusesTheRest) {
    for (const DateTime date : {DateTime{}, {2024, 2, 29, 13, 5, 59}, {9999, 12, 31, 23, 59, 59}}) {
        EXPECT_EQ(ToLocal(ToInstant(date)), date);
    }
    for (const DateTime date : {DateTime{0}, {2023, 2, 29}, {2024, 257, 1}, {2024, 1, 1, 24}}) {
        EXPECT_THROW(ToInstant(date), std::out_of_range);
    }
}

TEST(LanguageTest, ComesFromTheLocale) {
    EXPECT_EQ(LanguageOfLocale("ru_RU.UTF-8"), "Russian");
    EXPECT_EQ(LanguageOfLocale("hi:en"), "Hindi");
    EXPECT_EQ(LanguageOfLocale("C.UTF-8"), "English");
    EXPECT_EQ(LanguageOfLocale("hil_PH"), "Unknown");
}

}  // namespace
}  // namespace platform
