#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/desktop.h"

namespace CLI {
class App;
}

namespace app {

// What the command line can set, for the game and the playtest driver alike.
struct Options {
    int Width = 1600;
    int Height = 900;
    bool Fullscreen = false;
    std::string Scene = "Sandbox";
    bool Verbose = false;
    bool ShowFps = false;
    std::uint64_t Seed = 1;
    platform::DesktopOptions Desktop{};
};

void DescribeOptions(CLI::App& parser, Options& options);

// Gives the exit status when the program should end here: after --help, --version or a bad option.
std::optional<int> Parse(CLI::App& parser, int argc, const char* const* argv);
std::optional<int> ParseGameOptions(Options& options, int argc, const char* const* argv);

}  // namespace app
