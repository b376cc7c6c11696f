#pragma once

#include <optional>
#include <string_view>

#include <gtest/gtest.h>

#include "game/prelude.h"
#include "playtest/driver.h"

// A test that plays the real game: `Play().Tap({0, 0})`. It fails when an error went uncaught unexpectedly.
class GameTest : public testing::Test {
protected:
    void TearDown() override;

    // Starts the game with `options` on first use.
    playtest::Driver& Play();
    // Quits the game, so that the next Play starts a new one: for another seed, or with the same data folder.
    void Quit();
    // How many lines of this run's log, so far, contain the text.
    int Logged(std::string_view text);

    playtest::DriverOptions options;
    int expectedUncaught = 0;

private:
    std::optional<playtest::Driver> _driver;
    std::vector<Log::Line> _lines;
};
