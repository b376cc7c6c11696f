#pragma once

#include "game/shell/scene_singleton.h"

// Records how every entity in the room moves, and plays it back under the timeline's playhead.
class AnimationRecorderController : public SceneSingleton<AnimationRecorderController> {
public:
    bool IsPlaybackActive() const { return _isPlayback; }

private:
    bool _isPlayback = false;
};
