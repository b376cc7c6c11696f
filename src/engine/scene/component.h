#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

namespace engine {

class Collider;
class Joint;
struct Contact;

// One piece of behaviour or data on a scene object. Made with SceneObject::Add; a constructor only sets fields, and
// the work begins in OnCreate. The engine guards every hook: an error ends only that call.
class Component : public Tracked {
public:
    ~Component() override;

    SceneObject& Object() const { return *_object; }

    // The component's own switch.
    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool enabled);
    // Between OnEnable and OnDisable: enabled, on an active object.
    bool IsActiveAndEnabled() const { return _isRunning; }
    bool IsMarkedForDestruction() const { return _isMarked || _object->IsMarkedForDestruction(); }
    // From its OnStart on.
    bool HasStarted() const { return _isStarted; }

    // The routine goes on while this component is disabled, and stops when its object is deactivated or destroyed.
    // On an inactive object nothing starts, and an error is logged.
    RoutineHandle StartRoutine(Routine routine);
    // For a routine that finishes the component's start, such as one that waits for its surroundings to settle: when
    // its object is switched off before the routine has ended, `make` builds it afresh and it starts again from its
    // beginning once the object is on, until it has once run to its end.
    void StartRoutineToItsEnd(std::function<Routine()> make);
    // For good: those started to their end do not begin again either.
    void StopAllRoutines();

    // Puts a resting component back into the steps that it rested from, in its place among the others: where the step
    // is running and has not come to it yet, it runs in this round. Harmless on a component that is not resting.
    void Wake();

    // Shorthands for the object's own.
    const std::string& Name() const { return _object->Name; }
    Vec2 Position() const { return _object->Position(); }
    template <typename T>
    Ref<T> Get() const {
        return _object->Get<T>();
    }
    template <typename T>
    Ref<T> GetInParent() const {
        return _object->GetInParent<T>();
    }
    template <typename T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        return _object->GetInChildren<T>(inactive);
    }
    template <typename T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        return _object->GetAllInChildren<T>(inactive);
    }

    // Once, when the object first is active, whether or not the component is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before its first step.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    // Only after an OnCreate. Refs to the object and its components are still good.
    virtual void OnDestroy() {}

    // These reach disabled components too.
    virtual void OnContactBegin(const Contact& /*contact*/) {}
    virtual void OnContactStay(const Contact& /*contact*/) {}
    virtual void OnContactEnd(const Contact& /*contact*/) {}
    virtual void OnTriggerBegin(Ref<Collider> /*other*/) {}
    virtual void OnTriggerStay(Ref<Collider> /*other*/) {}
    virtual void OnTriggerEnd(Ref<Collider> /*other*/) {}
    virtual void OnJointBreak(Ref<Joint> /*joint*/) {}
    virtual void OnParticleCollision(Ref<SceneObject> /*other*/) {}

    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

    // The engine never calls these two; a template's builder may, once it has set the fields.
    virtual void OnReset() {}
    virtual void OnValidate() {}
    // Diagnostic drawings, seen only in the playtest driver's pictures.
    virtual void OnDrawGizmos() {}

    // For the engine's own components, after WatchObject. Called in the middle of the change, while the component is
    // active and enabled: take a note, and change nothing in the scene.
    virtual void OnObjectChanged(ObjectChange /*change*/) {}

protected:
    // A change of the children reaches only those that ask for it: an object with a hundred colliders on it may gain
    // and lose children by the hundred.
    void WatchObject(bool andItsChildren = false) {
        _isWatching = true;
        _isWatchingChildren = andItsChildren;
    }
    // From within one of its steps: the component leaves that step after this call, until it wakes. For a hook that has
    // nothing to do until something changes that wakes it; being enabled again wakes it too.
    void Rest();

private:
    friend class RoutineRun;
    friend class Scene;
    friend class SceneObject;

    // Override these freely. The defaults take the component off the list of their step, so most cost nothing.
    virtual void OnPhysicsStep() { _hasStep[kPhysicsStep] = false; }
    virtual void OnFrame() { _hasStep[kFrame] = false; }
    virtual void OnLateFrame() { _hasStep[kLateFrame] = false; }

    // Calls the hooks that take it from the state it was told last to the one it is in.
    void SyncLifecycle();
    void Shutdown();

    struct Unfinished {
        std::function<Routine()> make;
        // The epoch it was last started in: once that has moved on, it has been stopped.
        unsigned epoch = 0;
    };
    // Few components ever have one, so the lists are kept aside, and a component only knows whether it has one: an
    // idle frame walks thousands of components, and each byte more on every one of them costs it.
    using UnfinishedList = std::vector<std::unique_ptr<Unfinished>>;
    static std::unordered_map<const Component*, UnfinishedList>& AllUnfinished();
    UnfinishedList* FindUnfinished() const;
    void Forget(const Unfinished* unfinished);
    void ForgetUnfinished();
    Routine RunToItsEnd(Unfinished* unfinished);
    void RestartUnfinished();
    // As its object is switched off.
    void StopRoutinesUntilBack() { ++_routineEpoch; }

    enum Step { kPhysicsStep, kFrame, kLateFrame, kStepCount };

    SceneObject* _object = nullptr;
    unsigned _routineEpoch = 0;
    // Counted up as components start: each step runs its members in this order.
    unsigned _stepOrder = 0;
    bool _hasStep[kStepCount] = {true, true, true};
    bool _isResting[kStepCount] = {false, false, false};
    bool _wantsRest = false;
    bool _isEnabled = true;
    bool _isCreated = false;
    bool _isRunning = false;
    bool _isStarted = false;
    bool _isWatching = false;
    bool _isWatchingChildren = false;
    bool _isMarked = false;
    bool _isDying = false;
    // Has a list among AllUnfinished().
    bool _hasUnfinished = false;
};

}  // namespace engine
