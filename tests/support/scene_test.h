#pragma once

#include <string_view>

#include <gtest/gtest.h>

#include "engine/scene/application.h"
#include "engine/scene/scene.h"

// A test with an Application and an empty scene. It fails when an error left a hook, routine or handler unexpectedly.
class SceneTest : public testing::Test {
protected:
    void TearDown() override;

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);
    // How many lines of the log, so far, contain the text.
    int Logged(std::string_view text);

    engine::Application app{{.Log = {.KeepLines = true}}};
    int expectedUncaught = 0;

private:
    std::vector<engine::Log::Line> _lines;
};
