#pragma once

#include "game/shell/scene_singleton.h"

// The pool of effect objects. Once a template has as many live instances as it allows, the oldest is used again.
class ParticleController : public SceneSingleton<ParticleController> {
public:
    Event<Ref<SceneObject>> Created;
    Event<Ref<SceneObject>> AfterCreated;

    // `time` is not read.
    Ref<SceneObject> Create(Ref<engine::Template> effect, Vec2 position, int time = 0);
    // Hangs the effect under `point`, if given, and keeps it inside that object's mask.
    Ref<SceneObject> CreateUnderParent(Ref<engine::Template> effect, Vec2 position, Ref<SceneObject> point);
    // Whether another blood decal of that template may be made.
    bool CheckBloodCoroutine(Ref<engine::Template> /*effect*/) const { return true; }
};
