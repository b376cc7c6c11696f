/*
 * Turns the command line into Options. The parser is given references to the fields, so the
 * Options object must outlive the parsing, and a field that no option names keeps the value it
 * had. A bad size or seed is thrown as a CLI11 validation error, which Parse prints and turns into
 * the usage status.
 */
#include "app/options.h"

#include <charconv>
#include <cstdio>
#include <limits>
#include <map>
#include <stdexcept>
#include <tuple>

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include "build_info.h"

namespace app {
namespace {

constexpr int kMinSide = 160;
constexpr int kMaxSide = 8192;
constexpr int kUsageError = 2;

void ParseSize(const std::string& text, Options& options) try {
    // Both fields are assigned after ReadSize returns, so a bad text changes neither.
    std::tie(options.Width, options.Height) = ReadSize(text);
} catch (const std::invalid_argument& error) {
    // Parse catches only CLI11's errors; the plain exception would pass it by and miss the usage
    // status.
    throw CLI::ValidationError("--size", error.what());
}

// A number that is negative or too large must not quietly become some other seed.
void ParseSeed(const std::string& text, Options& options) {
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, options.Seed);
    // Parsing must reach the end of the text: "12abc" stops at the "a" and is refused, and "-1"
    // fails at once because the seed is unsigned.
    if (!text.empty() && error == std::errc() && stop == end) return;
    throw CLI::ValidationError("--seed", fmt::format("\"{}\" is not a whole number from 0 to {}", text,
                                                     std::numeric_limits<std::uint64_t>::max()));
}

void DescribeServices(CLI::App& parser, platform::DesktopOptions& desktop) {
    const std::map<std::string, platform::NetworkMode> modes{
        {"auto", platform::NetworkMode::Auto}, {"on", platform::NetworkMode::On}, {"off", platform::NetworkMode::Off}};
    // The map is captured by copy because the parser calls this after the function has returned.
    // The IsMember check runs first, so at() finds its key.
    const auto setNetwork = [modes, &desktop](const std::string& mode) { desktop.Network = modes.at(mode); };

    parser.option_defaults()->group("Services");
    parser.add_option("--config-url", desktop.ConfigUrl, "Fetch tuning values from this JSON object")->type_name("URL");
    parser.add_option("--ads-dir", desktop.AdsDir, "Show the pictures in this folder as ads")->type_name("DIR");
    parser.add_option("--push-url", desktop.PushUrl, "Read push messages from this server")->type_name("URL");
    parser.add_option("--connectivity-url", desktop.ConnectivityUrl, "What the offline overlay's button probes")
        ->type_name("URL");
    parser.add_option_function<std::string>("--network", setNetwork, "What the device reports of its connection")
        ->check(CLI::IsMember(modes));
    // The group applies to options added from here on, so it is put back for later ones.
    parser.option_defaults()->group("Options");
}

}  // namespace

std::pair<int, int> ReadSize(const std::string& text) {
    int width = 0;
    int height = 0;
    char rest = 0;
    // Exactly two matches means that nothing follows the height: "1600x900" gives 2, "1600x900p"
    // gives 3 and "1600" gives 1. Five digits at most keep each number within an int.
    const bool isSize = std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &rest) == 2;
    // Two comparisons cover both sides: 100x900 fails on the shorter, 900x9000 on the longer.
    const auto [shorter, longer] = std::minmax(width, height);
    if (isSize && shorter >= kMinSide && longer <= kMaxSide) return {width, height};
    throw std::invalid_argument(
        fmt::format("\"{}\" is not WIDTHxHEIGHT, each from {} to {}", text, kMinSide, kMaxSide));
}

void DescribeOptions(CLI::App& parser, Options& options) {
    const auto setSize = [&options](const std::string& text) { ParseSize(text, options); };
    const auto setSeed = [&options](const std::string& text) { ParseSeed(text, options); };
    parser.set_version_flag("--version", "Quorb Vintle " QUORB_VERSION);
    parser.add_option_function<std::string>("--size", setSize, "The window's size (1600x900)")->type_name("WxH");
    parser.add_flag("--fullscreen", options.Fullscreen, "Start in full screen; F11 switches");
    parser.add_option("--scene", options.Scene, "The scene to open (Sandbox)")->type_name("NAME");
    parser.add_option("--data-dir", options.Desktop.DataDir, "Where the saved data and the log go")->type_name("DIR");
    parser.add_option_function<std::string>("--seed", setSeed, "The seed of the game's random numbers")->type_name("N");
    parser.add_flag("--show-fps", options.ShowFps, "Show the frame rate");
    parser.add_flag("--verbose", options.Verbose, "Write the log to the terminal too");
    DescribeServices(parser, options.Desktop);
}

std::optional<int> Parse(CLI::App& parser, int argc, const char* const* argv) {
    try {
        parser.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& request) {
        // Success is itself a ParseError, so it has to be caught first, or --help would end as a
        // usage error.
        return parser.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {}\n", parser.get_name(), error.what());
        return kUsageError;
    }
}

// What the caller has already put into the options serves as the default, such as the random seed
// from main.
std::optional<int> ParseGameOptions(Options& options, int argc, const char* const* argv) {
    CLI::App parser("Quorb Vintle, a physics sandbox", "quorb-vintle");
    DescribeOptions(parser, options);
    return Parse(parser, argc, argv);
}

}  // namespace app
