#pragma once

#include "app/options.h"
#include "engine/scene/application.h"

namespace app {

// The engine, the desktop's services and the content, wired together. Whoever owns it steps the frames.
class GameRun {
public:
    explicit GameRun(const Options& options, bool keepLogLines = false);
    // Tells the scene that the game quits, if nobody has yet.
    ~GameRun();

    // Apart from the constructor, so that a window can open, or a test replace a service, before the scene is built.
    // Throws when the options name no known scene.
    void LoadScene();

    engine::Application& Engine() { return _engine; }

private:
    Options _options;
    engine::Application _engine;
};

}  // namespace app
