#pragma once

#include <memory>

#include "game/shell/router.h"

using RouterList = std::vector<std::unique_ptr<IRouter>>;

// Starts a scene: the controllers that survive scene changes, then the windows, then the routers, a few in each frame.
// An error in any step ends the start there.
class AbstractGameEntryPoint : public Component {
public:
    bool staggerRouterInit = true;
    int routersPerFrame = 2;
    int delayFramesBeforeRouters = 1;

    // Until every router has been initialised, or an error has ended the start.
    bool IsStarting() const { return !_start || _start->IsRunning(); }

protected:
    // New routers, in the order in which they start.
    virtual RouterList Routers() = 0;

private:
    void OnStart() override;
    void OnDisable() override { ExitRouter(); }

    Routine StartGame();
    void InitSceneController();
    void InitRemoteConfig();
    void OnRemoteConfigUpdated();
    void InitSDKMediator();
    void InitWindows();
    void InitRouter();
    Routine InitRouterStaggered();
    void ExitRouter();

    RouterList _routers;
    std::optional<engine::RoutineHandle> _start;
};

// Entry points for trial scenes, which need the windows and the controllers but no routers.
class TestGameEntryPoint : public AbstractGameEntryPoint {
protected:
    RouterList Routers() override { return {}; }
};

class HapticFeedbackGameEntryPoint : public TestGameEntryPoint {};
