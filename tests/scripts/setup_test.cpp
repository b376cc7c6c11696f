#include <gtest/gtest.h>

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
    int Run(const std::string& arguments) {
        std::filesystem::remove(_tree / "calls");
        Process setup("PATH=" + (_tree / "stand-ins").string() + ":" + (_tree / "bin").string() + " " +
                      (_tree / "scripts/setup").string() + " " + arguments);
        const int status = setup.Wait();
        _output = setup.Output();
        return status;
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
    const struct {
        const char* user;
        std::string sudo;
        bool installs;
    } cases[] = {
        {"whom sudo lets", R"([ "$1" = -v ] && exit 0; [ "$1" = -n ] && shift; exec "$@")", true},
        {"whom sudo refuses", "echo '" + refusal + "' >&2; exit 1", false},
        {"without sudo", "", false},
    };
    for (const auto& user : cases) {
        SCOPED_TRACE(user.user);
        if (user.sudo.empty()) {
            RemoveStandIn("sudo");
        } else {
            StandIn("sudo", user.sudo);
        }
        EXPECT_EQ(Run("hello"), user.installs ? 0 : 1) << Output();
        EXPECT_EQ(engine::Contains(Calls(), "install -y --no-install-recommends hello"), user.installs) << Calls();
        EXPECT_EQ(engine::Contains(Output(), command), !user.installs) << Output();
        if (!user.sudo.empty() && !user.installs) {
            EXPECT_TRUE(engine::Contains(Output(), refusal)) << Output();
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

}  // namespace
