#pragma once

#include "game/shell/scene_singleton.h"

// Runs the routers' per-frame actions, once a frame and in the order in which they were added.
class UpdateController : public SceneSingleton<UpdateController> {
public:
    Event<> StoppedTime;
    Event<> ContinueMovingTime;

    // There is no removal, but an action ends with its owner. It is a member function of the owner, or any callable.
    template <typename Owner, typename Action>
    void Add(Owner* owner, Action action) {
        _actions.Add(owner, std::move(action));
    }

    // Does nothing when it has run in this frame.
    void UpdateActions();

    // These hold the actions only; the time scale stays as it is.
    void StopTime();
    void ContinueTime();

private:
    void OnFrame() override;

    Event<> _actions;
    int _lastUpdateFrame = -1;
    bool _isStopped = false;
};
