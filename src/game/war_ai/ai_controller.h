/*
 * Holds a single flag, off at first, which StartWar and StopWar set and IsStartWar reads.
 */
#pragma once

#include "game/shell/scene_singleton.h"

// Knows whether war mode runs.
class AiController : public SceneSingleton<AiController> {
public:
    bool IsStartWar() const { return _isStartWar; }
    void StartWar() { _isStartWar = true; }
    void StopWar() { _isStartWar = false; }

private:
    bool _isStartWar = false;
};
