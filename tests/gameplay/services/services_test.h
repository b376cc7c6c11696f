#pragma once

#include "engine/scene/application.h"
#include "support/game/game_test.h"
#include "support/loopback_server.h"
#include "support/recording_services.h"
#include "support/temp_folder.h"

// The real game with a data folder that lasts across restarts, a server on loopback and a recording system.
class ServicesTest : public GameTest {
protected:
    ServicesTest() {
        Desktop().DataDir = folder / "data";
        options.BeforeScene = [this] { system.Install(); };
    }

    platform::DesktopOptions& Desktop() { return options.Game.Desktop; }

    // Lets other threads work while frames run in which no time passes.
    bool Await(const std::function<bool()>& isDone) {
        engine::Application& game = Play().Engine();
        return Eventually(isDone, [&game] { game.RunFrame({.Seconds = 0.0f}); });
    }

    bool AwaitLog(std::string_view text, int count = 1) {
        return Await([&] { return Logged(text) >= count; });
    }

    // In a few long frames.
    void Skip(int seconds) {
        for (int frame = 0; frame < seconds * 2; ++frame) Play().Engine().RunFrame({.RealSeconds = 0.5f});
    }

    static bool IsShown(std::string_view name) { return static_cast<bool>(engine::FindObject(name)); }

    // Puts a red picture in the ads folder for each kind of ad named, and serves the remote config.
    void ServeAds(std::initializer_list<std::string_view> kinds, const std::string& config) {
        static constexpr std::string_view kPicture =
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="320" height="50"><rect width="320" height="50" fill="#f00"/></svg>)";
        for (const std::string_view kind : kinds) folder.Write(fmt::format("ads/{}.svg", kind), kPicture);
        Desktop().AdsDir = folder / "ads";
        Desktop().ConfigUrl = server.Url("/config");
        server.Serve("/config", config);
    }

    TempFolder folder;
    LoopbackServer server;
    RecordingServices system;
};
