/*
 * Starts the game only when a test first asks for it, and ends it in Quit, which TearDown also
 * calls. Log lines gather in _lines until then.
 */
#include "support/game/game_test.h"

#include "engine/core/text.h"
#include "engine/scene/application.h"

void GameTest::TearDown() { Quit(); }

playtest::Driver& GameTest::Play() { return _driver ? *_driver : _driver.emplace(options); }

void GameTest::Quit() {
    if (!_driver) return;
    _driver->Engine().Quit();
    _driver->Engine().UnloadScene();
    // Counted after unloading, so that errors raised by the unloading itself are included.
    EXPECT_EQ(engine::UncaughtErrorCount(), expectedUncaught) << engine::FirstUncaughtError();
    _driver.reset();
    _lines.clear();
}

int GameTest::Logged(std::string_view text) {
    std::ranges::move(Play().TakeLog(), std::back_inserter(_lines));
    const auto mentions = [text](const Log::Line& line) { return engine::Contains(line.Text, text); };
    return static_cast<int>(std::ranges::count_if(_lines, mentions));
}
