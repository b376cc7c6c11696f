/*
 * Runs the remote configuration manager against a loopback server or a local file and checks which
 * values reach the shared record. Fetch resets that record to the defaults, starts a refresh and
 * runs frames until it ends, so a value that differs from its default came from this fetch.
 * Connect installs a new client but keeps the same copy file, which lets a later client find what
 * an earlier one stored.
 */
#include "game/services/remote_config/firebase_remote_config_manager.h"
#include "game/services/remote_config/remote_values.h"
#include "game/shell/config/global_config_controller.h"
#include "platform/desktop/http_remote_config.h"
#include "platform/service.h"
#include "support/loopback_server.h"
#include "support/scene_test.h"
#include "support/temp_folder.h"

namespace {

using Manager = FirebaseRemoteConfigManager;

class RemoteConfigTest : public SceneTest {
protected:
    void Connect(const std::string& url) {
        platform::Install<platform::RemoteConfigClient, platform::HttpRemoteConfig>(url, folder / "copy.json");
    }

    // Each fetch starts from the built-in defaults.
    const RemoteValues& Fetch() {
        Manager::Values() = {};
        Manager::ForceRefresh();
        Manager::EnsureInitialized();
        EXPECT_TRUE(Eventually([] { return !Manager::IsFetching(); }, [this] { RunFrames(); }));
        // This refers to the manager's own record, so the next Fetch overwrites what the caller
        // still holds.
        return Manager::Values();
    }

    const RemoteValues& Fetch(const std::string& body, int status = 200) {
        server.Serve("/config", body, status);
        Connect(server.Url("/config"));
        return Fetch();
    }

    TempFolder folder;
    LoopbackServer server;
};

TEST_F(RemoteConfigTest, TheCountOnFocusWinsOnlyWhenTheServerHoldsIt) {
    // The count on focus replaces InterstitialCount when present, and a number written as text is
    // accepted. Without either key the default 3 stays.
    EXPECT_EQ(Fetch(R"({"InterstitialCount": 7, "CountInterstitialsOnFocus": "2.5"})").InterstitialCount, 2.5f);
    EXPECT_EQ(Fetch(R"({"InterstitialCount": 7})").InterstitialCount, 7.0f);
    EXPECT_EQ(Fetch("{}").InterstitialCount, 3.0f);
    EXPECT_EQ(Logged("error"), 0);
}

TEST_F(RemoteConfigTest, ABadValueStopsTheUpdateAtItsKey) {
    // 30,000 nested arrays have to end in an ordinary parse error rather than use up the stack.
    const std::string deepNest = std::string(30'000, '[') + std::string(30'000, ']');
    // Some of these numbers are well formed but do not fit: 1e39 is above the largest float, about
    // 3.4e38, and 4294967297 is 2^32 + 1, which would turn into a plausible 1 if it were cut to 32
    // bits.
    const std::pair<const char*, std::string> cases[] = {
        {"BaseGravity", R"("NaN")"},
        {"BaseGravity", R"("inf")"},
        {"BaseGravity", "1e39"},
        {"BaseGravity", R"("3x")"},
        {"BaseGravity", "true"},
        {"BaseGravity", "null"},
        {"BaseGravity", deepNest},
        {"MaxPieceViewCount", "4294967297"},
        {"MaxPieceViewCount", "1.5"},
        {"IsGreenBlood", "2"},
        {"BaseGravity", R"("3\nE forged")"},
    };
    int errors = 0;
    for (const auto& [key, value] : cases) {
        SCOPED_TRACE(value.substr(0, 20));
        // InterstitialDelay is read before the bad key and keeps its 5. MaxOrganCount comes after
        // it, so the 1 is not applied and the default 10 remains.
        const RemoteValues& values =
            Fetch(fmt::format(R"({{"InterstitialDelay": 5, "{}": {}, "MaxOrganCount": 1}})", key, value));
        // The log is not cleared between cases, so the count grows by one with each.
        EXPECT_EQ(Logged("Config parse error"), ++errors);
        EXPECT_EQ(values.InterstitialDelay, 5.0f);
        EXPECT_EQ(values.BaseGravity, -20.0f);
        EXPECT_EQ(values.MaxPieceViewCount, 10);
        EXPECT_EQ(values.MaxOrganCount, 10);
    }
    EXPECT_TRUE(Manager::IsInitialized());
    // The JSON escape stands for a real line break. The log has to show it escaped again, or the
    // text after it would look like a separate log entry.
    EXPECT_EQ(Logged(R"(BaseGravity is not a number: "3\nE forged")"), 1) << "the server writes no line of its own";
}

TEST_F(RemoteConfigTest, ABadCountOnFocusKeepsTheCountReadBeforeIt) {
    const RemoteValues& values =
        Fetch(R"({"InterstitialCount": 7, "CountInterstitialsOnFocus": "x", "InterstitialDelay": 5})");
    EXPECT_EQ(Logged("Config parse error"), 1);
    EXPECT_EQ(values.InterstitialCount, 7.0f);
    // The delay follows the bad key and so stays at its default 60, although the server sent 5.
    EXPECT_EQ(values.InterstitialDelay, 60.0f);
}

TEST_F(RemoteConfigTest, AFailedFetchChangesNothingAndKeepsTheLastGoodCopy) {
    const std::string good = R"({"BaseGravity": -5})";
    Fetch(good);
    // A good body with an error status, two bodies that are no JSON object, and an empty answer
    // with a success status all count as failures.
    const std::pair<std::string, int> answers[] = {
        {R"({"BaseGravity": -1})", 503}, {"<html>", 200}, {"[]", 200}, {"", 204}};
    for (const auto& [body, status] : answers) EXPECT_EQ(Fetch(body, status).BaseGravity, -20.0f);
    EXPECT_EQ(Logged("Refresh error"), 4);

    // The same text now comes from a file. Since it equals the stored copy, it is reported as
    // cached and the number of activations stays at 1; had one of the four failures replaced the
    // copy, this fetch would count as a new configuration.
    folder.Write("served.json", good);
    Connect("file://" + (folder / "served.json").string());
    EXPECT_EQ(Fetch().BaseGravity, -5.0f);
    EXPECT_EQ(Logged("New config activated"), 1);
    EXPECT_EQ(Logged("Using cached config"), 1);
}

TEST_F(RemoteConfigTest, TheRecordIsChangedInPlaceAndKeepsItsOwnSwitches) {
    Resources::Define<GlobalConfigSO>(GlobalConfigSO::kPath);
    const std::shared_ptr<GlobalConfigData> record = GlobalConfigSO::BaseData();
    record->IsBackgroundCrackEnabled = false;
    Fetch(R"({"MaxOrganCount": "4", "BannersEnabled": "ON", "IsBackgroundCrackEnabled": true})");
    // Compares the pointers: code that took the record before the fetch sees the new values
    // without asking again.
    EXPECT_EQ(Manager::GetAsGlobalConfigData(), record);
    EXPECT_EQ(record->MaxOrganCount, 4);
    EXPECT_TRUE(record->BannersEnabled);
    // The server sent true, but this switch belongs to the local record and keeps its false.
    EXPECT_FALSE(record->IsBackgroundCrackEnabled);
}

}  // namespace
