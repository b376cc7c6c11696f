#pragma once

#include "game/shell/scene_singleton.h"

class Flesh;

// Hands out the stencil ids of the surfaces that blood is drawn on.
class BloodController : public SceneSingleton<BloodController> {
public:
    Event<Ref<Flesh>> AddedBodyPart;

    void Add(Ref<Flesh> flesh) { AddedBodyPart.Raise(flesh); }
};
