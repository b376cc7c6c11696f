#pragma once

#include "game/interaction/tools/grabbed.h"
#include "game/shell/scene_singleton.h"
#include "game/shell/serialized_dictionary.h"

namespace Game::Audio {
class SoundProfile;
}

// The tools that press a parameter of what is touched, once for each touch.

class DeleteGrabbed : public IGrabbed {
public:
    void Grab(Ref<Game::Core::PhysicalEntity2D> entity2D) override;
};

class FreezeGrabbed : public IGrabbed {
public:
    void Grab(Ref<Game::Core::PhysicalEntity2D> entity2D) override;
};

class ActivateGrabbed : public IGrabbed {
public:
    void Grab(Ref<Game::Core::PhysicalEntity2D> entity2D) override;
};

struct GrabbedData {
    Ref<Game::Audio::SoundProfile> Sound;
};

// Plays the sounds of the tools.
class GrabbedController : public SceneSingleton<GrabbedController> {
public:
    SerializedDictionary<ToolModeType, GrabbedData> _datasByTypes;

    // A tool without an entry is silent.
    void PlayAudio(ToolModeType type) const;
};
