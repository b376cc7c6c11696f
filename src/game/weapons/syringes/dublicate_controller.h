#pragma once

#include "game/shell/scene_singleton.h"

class BaseItemView;
class DublicateSyringe;

// Carries a syringe's request for a copy of an item to whoever spawns items.
class DublicateController : public SceneSingleton<DublicateController> {
public:
    // The position's z is the copy's depth.
    Event<Ref<BaseItemView>, Vec3, Ref<DublicateSyringe>> Dublicated;

    void Dublicate(Ref<BaseItemView> view, Vec3 spawnPosition, Ref<DublicateSyringe> syringe) {
        Dublicated.Raise(view, spawnPosition, syringe);
    }
};
