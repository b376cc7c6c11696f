/*
 * Runs the built game and playtest programs as child processes and judges them from outside, by
 * exit status and by the text they print. Process puts both output streams into one file in a
 * folder of its own, so a count of newlines there covers everything the program said. The tests
 * prepare broken assets, a blocked data folder or a script in TempFolders first, which have to
 * outlive the process that reads them.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/process.h"
#include "engine/core/text.h"

namespace {

TEST(CommandLine, WhatCannotStartSaysWhyInOneLine) {
    const std::string game = BuiltProgram("quorb-vintle");
    const TempFolder stray;
    stray.Write("assets/README", "");
    std::filesystem::copy(game, stray / "game");
    // An item's picture is first needed while the routers start, where errors are caught.
    const TempFolder damaged;
    std::filesystem::copy(engine::Resources::FilePath(""), damaged / "assets",
                          std::filesystem::copy_options::recursive);
    damaged.Write("assets/sprites/guns/pistol.xpm", "not a picture");
    std::filesystem::copy(game, damaged / "game");
    // Sounds are read before the window opens, whether or not there is a sound card; a cry is first needed only when
    // a character comes, and a door's creak only when a door opens.
    const TempFolder hoarse, mute;
    for (const TempFolder* folder : {&hoarse, &mute}) {
        std::filesystem::copy(engine::Resources::FilePath(""), *folder / "assets",
                              std::filesystem::copy_options::recursive);
        std::filesystem::copy(game, *folder / "game");
    }
    const std::string cry = *engine::ReadWholeFile(engine::Resources::FilePath("sounds/fear/ghoul_2.ogg"));
    // One byte short: the file is still there under its name, so only reading its contents can
    // reveal the damage.
    hoarse.Write("assets/sounds/fear/ghoul_2.ogg", cry.substr(0, cry.size() - 1));
    std::filesystem::remove(mute / "assets/sounds/world/door_open_1.ogg");
    const std::string offscreen = "SDL_VIDEODRIVER=offscreen ";

    // Each command is paired with the text its message has to name. Process passes the command to
    // env, which is why one may begin with -u options or a variable. The second seed is 2^64, one
    // more than an unsigned 64-bit number can hold.
    const std::pair<std::string, const char*> cases[] = {
        {"-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + game, "display"},
        {game + " --colour", "--colour"},
        {game + " --size 800by600", "800by600"},
        {game + " --network maybe", "maybe"},
        {game + " --seed -1", "\"-1\""},
        {game + " --seed 18446744073709551616", "18446744073709551616"},
        {offscreen + game + " --scene Attic", "Attic"},
        {offscreen + (stray / "game").string(), "assets/"},
        {offscreen + (damaged / "game").string(), "pistol.xpm"},
        {offscreen + (hoarse / "game").string(), "ghoul_2.ogg"},
        {offscreen + (mute / "game").string(), "door_open_1.ogg"},
    };
    for (const auto& [command, culprit] : cases) {
        Process process(command + " --data-dir data");
        // Wait gives -1 for a program that a signal ended or that is still running after its
        // patience, so a crash or a hang fails here too.
        EXPECT_GT(process.Wait(), 0) << command;
        EXPECT_TRUE(engine::Contains(process.Output(), culprit)) << process.Output();
        EXPECT_EQ(std::ranges::count(process.Output(), '\n'), 1) << process.Output();
    }
}

TEST(CommandLine, AnUnwritableDataFolderIsReportedOnceAndTheGameGoesOn) {
    const TempFolder folder;
    // A folder can't be made beneath a regular file, whoever runs the test; permission bits
    // wouldn't stop root.
    folder.Write("blocked", "a file where the folder should be");
    Process game("SDL_VIDEODRIVER=offscreen " + BuiltProgram("quorb-vintle") + " --data-dir " +
                 (folder / "blocked/data").string());
    ASSERT_TRUE(Eventually([&] { return engine::Contains(game.Output(), "blocked/data"); })) << game.Output();
    // The log, the analytics and the store try again while it plays and once more as it quits.
    std::this_thread::sleep_for(std::chrono::seconds(3));
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0);
    // Read after the exit, so the count includes whatever the retries and the quitting printed.
    EXPECT_EQ(std::ranges::count(game.Output(), '\n'), 1) << game.Output();
}

TEST(CommandLine, ThePlaytestAnswersEachCommandWithALineAndGoesOnAfterAnError) {
    const TempFolder folder;
    folder.Write("script", R"(# A comment, then an empty line.

spawn Knif 0 0
spawn "Wood Box" 0 0  # falls
wait soon
wait 1 2
up 3
wait 2
state
)");
    Process playtest(BuiltProgram("playtest") + " " + (folder / "script").string());
    EXPECT_EQ(playtest.Wait(), 1);

    std::vector<nlohmann::json> answers;
    std::istringstream output(playtest.Output());
    for (std::string line; std::getline(output, line);) answers.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(answers.size(), 7U);
    EXPECT_EQ(answers[0]["error"], "line 3: no item named \"Knif\"");
    EXPECT_EQ(answers[2]["error"], "line 5: \"soon\" is not a number of seconds");
    EXPECT_EQ(answers[3]["error"], "line 6: usage: wait SECONDS");
    EXPECT_EQ(answers[4]["error"], "line 7: finger 3 is not down");
    const nlohmann::json& objects = answers[6]["objects"];
    const auto box =
        std::ranges::find_if(objects, [&](const auto& object) { return object["id"] == answers[1]["id"]; });
    ASSERT_NE(box, objects.end());
    EXPECT_NEAR((*box)["y"].get<float>(), -3.5f, 0.05f);
}

}  // namespace
