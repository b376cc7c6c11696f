/*
 * Runs the test's own application frame by frame and checks its error count at the end, after
 * unloading, so that errors raised by the unloading count too.
 */
#include "support/scene_test.h"

#include "engine/core/text.h"

void SceneTest::TearDown() {
    app.UnloadScene();
    EXPECT_EQ(engine::UncaughtErrorCount(), expectedUncaught) << engine::FirstUncaughtError();
}

void SceneTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) app.RunFrame();
}

void SceneTest::RunSeconds(float seconds) { RunFrames(engine::RoundToInt(seconds / engine::kFrameSeconds)); }

int SceneTest::Logged(std::string_view text) {
    // Taken lines are kept in _lines, so that later calls still count them.
    std::ranges::move(engine::Log::TakeLines(), std::back_inserter(_lines));
    const auto mentions = [text](const engine::Log::Line& line) { return engine::Contains(line.Text, text); };
    return static_cast<int>(std::ranges::count_if(_lines, mentions));
}
