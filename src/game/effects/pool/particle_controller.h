#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>

#include "game/shell/scene_singleton.h"

// The pool of effect objects. Once a template has as many live instances as its IParticle allows, the oldest is used
// again. Templates are told apart by name.
class ParticleController : public SceneSingleton<ParticleController> {
public:
    // For new and reused instances alike: AfterCreated, then the effect's Appear, then Created.
    Event<Ref<SceneObject>> AfterCreated;
    Event<Ref<SceneObject>> Created;

    // A reused instance keeps its parent, angle and scale. `time` is not read.
    Ref<SceneObject> Create(Ref<engine::Template> effect, Vec2 position, int time = 0);
    // Hangs the effect under `point`, if given, and keeps it inside that object's mask.
    Ref<SceneObject> CreateUnderParent(Ref<engine::Template> effect, Vec2 position, Ref<SceneObject> point);
    // Whether another blood decal of that template may be made.
    bool CheckBloodCoroutine(Ref<engine::Template> /*effect*/) const { return true; }

    // The rest is a store of switched-off objects for callers that manage their own; Create does not draw on it.
    void ReturnToPool(SceneObject& object, const std::string& templateName);
    void ReturnToPool(SceneObject& object);
    void ClearAllPools();
    void PrintPoolStats() const;
    // Returns the active objects beyond each template's maximum.
    void CleanupExcessParticles();
    Routine DelayedCheckForExcess(float seconds);
    // Marks a template as waiting for one frame.
    Routine WaitCheckBlood(std::string templateName);

    void OnDestroy() override { ClearAllPools(); }

private:
    // Oldest first.
    using Queue = std::deque<Ref<SceneObject>>;

    void OnFrame() override { CleanupExcessParticles(); }

    std::map<std::string, Queue> _particlesByNames;
    int _id = 0;

    std::map<std::string, Queue> particlePools;
    std::map<std::string, Queue> activeParticles;
    std::set<std::string> _bloodWaitingStates;
};
