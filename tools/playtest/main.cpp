/*
 * Runs a script from a file or from standard input on one Driver. Answers go to standard output
 * and errors to standard error, so a program can read the answers undisturbed.
 */
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "playtest/driver.h"
#include "playtest/protocol.h"

int main(int argc, char** argv) try {
    playtest::DriverOptions options;
    std::string scriptFile;
    CLI::App parser("Plays Quorb Vintle from a script; see docs/playtest.md", "playtest");
    parser.add_option("script", scriptFile, "The commands (standard input)")->check(CLI::ExistingFile);
    parser.add_flag("--tutorial", options.Tutorial, "Leave the first-run tutorial in the room");
    app::DescribeOptions(parser, options.Game);
    // A status means that the run ends here; whatever is not 0 becomes 1.
    if (const std::optional<int> status = app::Parse(parser, argc, argv)) return *status == 0 ? 0 : 1;

    std::ifstream file(scriptFile);
    if (!scriptFile.empty() && !file) throw std::runtime_error("Cannot read " + scriptFile);
    playtest::Driver driver(options);
    const bool wereAllOk = playtest::RunScript(driver, scriptFile.empty() ? std::cin : file, std::cout);
    if (engine::UncaughtErrorCount() > 0) std::cerr << "playtest: " << engine::FirstUncaughtError() << '\n';
    // An error that the engine caught by itself fails the run even if every command was answered
    // with ok.
    return wereAllOk && engine::UncaughtErrorCount() == 0 ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return 1;
}
