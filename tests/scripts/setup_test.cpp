#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/process.h"
#include "engine/core/text.h"

namespace {

// A copy of the installer, run with stand-ins for the package manager, sudo and id, so that it can play any user
// without touching the machine's packages. The package manager's stand-in says that nothing is installed, records how
// it was called, and fails on a package named "broken".
class Setup : public ::testing::Test {
protected:
    Setup() {
        std::filesystem::create_directories(_tree / "scripts");
        for (const char* name : {"setup", "packages.txt", "test-packages.txt"})
            std::filesystem::copy(engine::Resources::FilePath("../scripts") / name, _tree / "scripts" / name);
        // The machine's programs stay at hand but for those stood in for, so that a sudo left out is missing.
        std::filesystem::create_directories(_tree / "bin");
        for (const auto& program : std::filesystem::directory_iterator("/usr/bin")) {
            const std::string name = program.path().filename();
            if (name != "sudo" && name != "apt-get" && name != "dpkg-query" && name != "id")
                std::filesystem::create_symlink(program.path(), _tree / "bin" / name);
        }
        StandIn("dpkg-query", "exit 0");
        StandIn("apt-get", "echo \"apt-get $*\" >>" + (_tree / "calls").string() + R"(
case "$*" in *broken*) echo "E: Unable to locate package broken"; exit 100 ;; esac
[ "$1" = install ] && echo "Setting up $*"
exit 0)");
    }

    void StandIn(const std::string& name, const std::string& script) const {
        _tree.Write("stand-ins/" + name, "#!/bin/sh\n" + script + "\n");
        std::filesystem::permissions(_tree / "stand-ins" / name, std::filesystem::perms::owner_all);
    }
    void RemoveStandIn(const std::string& name) const { std::filesystem::remove(_tree / "stand-ins" / name); }

    // The exit status; the output and the package manager's calls are in Output() and Calls().
    int Run(const std::string& arguments) { return RunCommand((_tree / "scripts/setup").string() + " " + arguments); }
    int RunCommand(const std::string& command) {
        std::filesystem::remove(_tree / "calls");
        Process setup("PATH=" + (_tree / "stand-ins").string() + ":" + (_tree / "bin").string() + " " + command);
        const int status = setup.Wait();
        _output = setup.Output();
        return status;
    }
    // The same on a terminal of the given width, in a UTF-8 locale, whose output is in Terminal().
    int RunOnTerminal(int columns, const std::string& arguments) {
        return RunCommand("LC_ALL=C.UTF-8 script -qfec 'stty cols " + std::to_string(columns) + " rows 24; exec " +
                          (_tree / "scripts/setup").string() + " " + arguments + "' " + Terminal().string());
    }
    std::filesystem::path Terminal() const { return _tree / "terminal"; }
    // A package manager's stand-in that writes the line when it installs, waits until the progress line has been drawn
    // twice since (the first drawing may have read the log before it), then runs the rest.
    void StandInThatDraws(const std::string& line, const std::string& rest) const {
        StandIn("apt-get", "line='" + line + "'\nterminal='" + Terminal().string() + "'" + R"sh(
[ "$1" = install ] || exit 0
printf '%s\n' "$line"
before=$(wc -c <"$terminal")
i=0
while [ $i -lt 200 ] && [ "$(tail -c +$((before + 1)) "$terminal" | grep -ao "$(printf '\033')\[K" | wc -l)" -lt 2 ]; do
    sleep 0.1; i=$((i + 1))
done
)sh" + rest);
    }
    // What each drawing wrote after going back to the first column and clearing the line.
    std::vector<std::string> Drawings() const {
        const std::string output = engine::ReadWholeFile(Terminal()).value_or("");
        std::vector<std::string> drawn;
        for (size_t at = output.find("\r\033[K"); at != std::string::npos; at = output.find("\r\033[K", at + 1))
            drawn.push_back(output.substr(at + 4, output.find_first_of("\r\n", at + 1) - at - 4));
        return drawn;
    }
    const std::string& Output() const { return _output; }
    std::string Calls() const { return engine::ReadWholeFile(_tree / "calls").value_or(""); }
    std::string Log() const { return engine::ReadWholeFile(_tree / "build/setup.log").value_or(""); }

private:
    TempFolder _tree;
    std::string _output;
};

TEST_F(Setup, APlayerGetsWhatBuildingAndPlayingNeedAndTheTestsAddTheirTools) {
    StandIn("id", "echo 0");
    ASSERT_EQ(Run(""), 0) << Output();
    EXPECT_TRUE(engine::Contains(Calls(), " libsdl2-dev ")) << Calls();
    EXPECT_TRUE(engine::Contains(Calls(), " libgtest-dev ")) << Calls();
    for (const char* tool : {"xvfb", "xdotool", "clang-format"}) EXPECT_FALSE(engine::Contains(Calls(), tool)) << tool;

    ASSERT_EQ(Run("--tests"), 0) << Output();
    for (const char* package : {" libsdl2-dev ", " xvfb ", " xdotool ", " clang-format-16"})
        EXPECT_TRUE(engine::Contains(Calls(), package)) << package << " in " << Calls();
}

TEST_F(Setup, WhoCannotInstallIsToldTheWholeCommandToRunAsRoot) {
    const std::string command = "apt-get update && apt-get install -y --no-install-recommends hello";
    const std::string refusal = "tester is not in the sudoers file.";
    StandIn("id", "echo 1000");
    // Who cannot is told why before the command.
    const struct {
        const char* user;
        std::string sudo;
        std::string reason;
    } cases[] = {
        {"whom sudo lets", R"([ "$1" = -v ] && exit 0; [ "$1" = -n ] && shift; exec "$@")", ""},
        {"whom sudo refuses", "echo '" + refusal + "' >&2; exit 1", refusal},
        {"without sudo", "", "sudo is not installed."},
    };
    for (const auto& user : cases) {
        SCOPED_TRACE(user.user);
        if (user.sudo.empty()) {
            RemoveStandIn("sudo");
        } else {
            StandIn("sudo", user.sudo);
        }
        const bool installs = user.reason.empty();
        EXPECT_EQ(Run("hello"), installs ? 0 : 1) << Output();
        EXPECT_EQ(engine::Contains(Calls(), "install -y --no-install-recommends hello"), installs) << Calls();
        EXPECT_EQ(engine::Contains(Output(), command), !installs) << Output();
        if (!installs) {
            EXPECT_LT(Output().find(user.reason), Output().find(command)) << Output();
        }
    }
}

TEST_F(Setup, EachInstallIsAddedToTheLogAndAFailureShowsOnlyItsOwnOutput) {
    StandIn("id", "echo 0");
    ASSERT_EQ(Run("hello"), 0) << Output();
    EXPECT_EQ(Run("broken"), 1) << Output();
    EXPECT_TRUE(engine::Contains(Output(), "Unable to locate package broken")) << Output();
    EXPECT_FALSE(engine::Contains(Output(), "hello")) << Output();
    const std::string log = Log();
    const auto first = log.find("Setting up install -y --no-install-recommends hello");
    ASSERT_NE(first, std::string::npos) << log;
    EXPECT_GT(log.find("Unable to locate package broken"), first) << log;
}

// The columns that a text takes on a terminal, where the only characters beyond ASCII are wide ones.
size_t Columns(const std::string& text) {
    size_t columns = 0;
    for (const unsigned char c : text) columns += c < 0x80 ? 1 : c >= 0xC0 ? 2 : 0;
    return columns;
}

TEST_F(Setup, TheProgressLineShowsTheEndOfTheLatestLineAsWideAsTheTerminalAndNeverWraps) {
    const std::string database =
        std::string(200, '=').append(" (Reading database ... 12345 files and directories installed.)");
    std::string wide;
    for (int i = 0; i < 30; ++i) wide += "\u5b8c";
    StandIn("id", "echo 0");
    const struct {
        int columns;
        std::string line, drawn;
    } cases[] = {
        {150, database, "  ..." + database.substr(database.size() - 144)},
        {40, database, "  ... files and directories installed.)"},
        {5, database, ""},
        // Wide characters, fewer of them than the columns, and a terminal's controls, which are left out; 13 of the
        // characters fit with the rest.
        {40, wide + "\033[0m\tdone", "  ..." + wide.substr(wide.size() - 13 * 3) + "[0mdone"},
    };
    for (const auto& terminal : cases) {
        SCOPED_TRACE(terminal.columns);
        StandInThatDraws(terminal.line, "");
        ASSERT_EQ(RunOnTerminal(terminal.columns, "hello"), 0) << Output();
        const auto drawn = Drawings();
        for (const auto& text : drawn) {
            EXPECT_LT(Columns(text), terminal.columns) << text;
            EXPECT_TRUE(std::ranges::none_of(text, [](unsigned char c) { return c < ' ' || c == 0x7F; })) << text;
        }
        EXPECT_THAT(drawn, ::testing::Contains(terminal.drawn));
    }
}

// Ctrl-C reaches the installer and the package manager alike.
TEST_F(Setup, AnInterruptedInstallLeavesTheTerminalsLineClearAndTheLogAsItWas) {
    StandIn("id", "echo 0");
    StandInThatDraws("Unpacking hello", "kill -INT 0");
    EXPECT_NE(RunOnTerminal(80, "hello"), 0);
    const auto drawn = Drawings();
    EXPECT_THAT(drawn, ::testing::Contains("  Unpacking hello"));
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.back(), "");
    EXPECT_FALSE(engine::Contains(Log(), "\033")) << Log();
}

}  // namespace
