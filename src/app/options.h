#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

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

// A window's width and height from "WxH". Throws std::invalid_argument, with a message for the user, when the text is
// no such size or the size is outside what the game supports.
std::pair<int, int> ReadSize(const std::string& text);

void DescribeOptions(CLI::App& parser, Options& options);

// Gives the exit status when the program should end here: after --help, --version or a bad option.
std::optional<int> Parse(CLI::App& parser, int argc, const char* const* argv);
std::optional<int> ParseGameOptions(Options& options, int argc, const char* const* argv);

}  // namespace app
