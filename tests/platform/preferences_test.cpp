#include <csignal>
#include <random>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "engine/core/resources.h"
#include "platform/desktop/file_preferences.h"
#include "support/loopback_server.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

class PreferencesTest : public testing::Test {
protected:
    TempFolder folder;
    std::filesystem::path file = folder / "preferences.json";
};

TEST_F(PreferencesTest, ValuesAndTheirTypesSurviveARestart) {
    {
        FilePreferences store(file);
        store.SetString("record", R"({"Title":"Привет"})");
        store.SetInt("index", -1);
        store.SetFloat("whole", 60.0f);
        store.SetFloat("broken", std::nanf(""));
        store.SetInt("deleted", 1);
        store.Save();
        store.DeleteKey("deleted");
    }
    const FilePreferences store(file);
    EXPECT_EQ(store.GetString("record"), R"({"Title":"Привет"})");
    EXPECT_EQ(store.GetInt("index"), -1);
    EXPECT_EQ(store.GetFloat("whole"), 60.0f);
    EXPECT_EQ(store.GetInt("whole", 7), 7);
    EXPECT_FALSE(store.HasKey("broken"));
    EXPECT_FALSE(store.HasKey("deleted"));
}

TEST_F(PreferencesTest, EveryDamagedFileIsKept) {
    int number = 0;
    for (const std::string damage : {R"({"index": 1, "rec)", "", "[1]", R"({"index": 99999999999})"}) {
        folder.Write("preferences.json", damage);
        {
            FilePreferences store(file);
            EXPECT_FALSE(store.HasKey("index"));
            store.SetInt("index", 5);
        }
        EXPECT_EQ(engine::ReadWholeFile(file.string() + ".damaged-" + std::to_string(++number)), damage);
        EXPECT_EQ(FilePreferences(file).GetInt("index"), 5);
    }
}

TEST_F(PreferencesTest, AnUnwritableFolderIsReportedOnce) {
    folder.Write("blocked", "a file where the folder should be");
    testing::internal::CaptureStderr();
    {
        FilePreferences store(folder / "blocked/preferences.json");
        for (int count = 1; count <= 3; ++count) {
            store.SetInt("count", count);
            store.Save();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_EQ(store.GetInt("count"), 3);
    }
    EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 1);
}

[[noreturn]] void SaveForever(const std::filesystem::path& file, std::size_t padding) {
    FilePreferences store(file);
    store.SetString("padding", std::string(padding, 'x'));
    for (int count = store.GetInt("first") + 1;; ++count) {
        store.SetInt("first", count);
        store.SetInt("second", count);
        store.Save();
    }
}

TEST_F(PreferencesTest, BeingKilledWhileSavingLeavesAWholeStore) {
    constexpr std::size_t kPadding = 100'000;
    std::mt19937 random(1);
    for (int round = 0; round < 30; ++round) {
        const std::optional<std::string> before = engine::ReadWholeFile(file);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveForever(file, kPadding);
        const bool isSaving = Eventually([&] { return engine::ReadWholeFile(file) != before; });
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 10'000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        ASSERT_TRUE(isSaving);
        const FilePreferences store(file);
        ASSERT_EQ(store.GetString("padding").size(), kPadding);
        ASSERT_EQ(store.GetInt("first"), store.GetInt("second"));
    }
}

}  // namespace
}  // namespace platform
