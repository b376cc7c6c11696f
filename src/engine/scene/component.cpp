/*
 * Takes a component through its life and looks after its routines. SyncLifecycle compares the
 * state that the hooks were last told with the present one and calls what lies between; enabling
 * and Shutdown both go through it. Routines that must reach their end have a record in a shared
 * table, and are started again from it when the object is back on.
 */
#include "engine/scene/component.h"

#include <algorithm>
#include <utility>

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scene.h"

namespace engine {

// The table is keyed by address, so a list left behind could pass to a later component at the same
// place.
Component::~Component() { ForgetUnfinished(); }

void Component::SetEnabled(bool enabled) {
    if (_isEnabled == enabled) return;
    _isEnabled = enabled;
    // Before OnCreate only the switch is noted; SyncLifecycle reads it when the object becomes
    // active.
    if (_isCreated) SyncLifecycle();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (IsDestroyed() || !_object->IsActive()) {
        Log::Error("[{}] Cannot start a routine on the inactive object \"{}\"", ClassName(typeid(*this)), Name());
        return {};
    }
    return State<RoutineScheduler>().Start(*this, std::move(routine));
}

void Component::StartRoutineToItsEnd(std::function<Routine()> make) {
    _hasUnfinished = true;
    // Each record has its own allocation, as the routine keeps a pointer to it while the list may
    // grow and move.
    Unfinished& unfinished =
        *AllUnfinished()[this].emplace_back(std::make_unique<Unfinished>(std::move(make), _routineEpoch));
    StartRoutine(RunToItsEnd(&unfinished));
}

void Component::StopAllRoutines() {
    // Moving the epoch on only marks the records as stopped, so without this they would start
    // again.
    ForgetUnfinished();
    StopRoutinesUntilBack();
}

std::unordered_map<const Component*, Component::UnfinishedList>& Component::AllUnfinished() {
    struct Table {
        std::unordered_map<const Component*, UnfinishedList> lists;
    };
    return State<Table>().lists;
}

Component::UnfinishedList* Component::FindUnfinished() const {
    return _hasUnfinished ? &AllUnfinished().at(this) : nullptr;
}

void Component::Forget(const Unfinished* unfinished) {
    UnfinishedList* list = FindUnfinished();
    if (!list) return;
    // Compares addresses only: the record may be gone already if the routine stopped them all.
    std::erase_if(*list, [unfinished](const auto& each) { return each.get() == unfinished; });
    if (list->empty()) ForgetUnfinished();
}

void Component::ForgetUnfinished() {
    if (std::exchange(_hasUnfinished, false)) AllUnfinished().erase(this);
}

Routine Component::RunToItsEnd(Unfinished* unfinished) {
    Routine routine = unfinished->make();
    co_await routine;
    Forget(unfinished);
}

// A routine's first step may take itself off the list, by ending, or empty it, by stopping them all: so it is searched
// anew for each.
void Component::RestartUnfinished() {
    while (_object->IsActive()) {
        UnfinishedList* list = FindUnfinished();
        if (!list) return;
        const auto stopped =
            std::ranges::find_if(*list, [this](const auto& each) { return each->epoch != _routineEpoch; });
        if (stopped == list->end()) return;
        Unfinished& unfinished = **stopped;
        // Stamped before the start, or the next search would find the same record again and the
        // loop would not end.
        unfinished.epoch = _routineEpoch;
        StartRoutine(RunToItsEnd(&unfinished));
    }
}

void Component::Rest() {
    // Outside a running hook the wish is ignored.
    if (Scene::Current().IsRunningHook(*this)) _wantsRest = true;
}

void Component::Wake() {
    _wantsRest = false;
    for (int step = 0; step < kStepCount; ++step) {
        if (std::exchange(_isResting[step], false)) Scene::Current().Rejoin(*this, static_cast<Step>(step));
    }
}

void Component::SyncLifecycle() {
    if (!_isCreated && !_isDying && _object->IsActive()) {
        // Set before the hook, so that a SetEnabled inside OnCreate takes effect at once. What
        // should run is worked out only afterwards.
        _isCreated = true;
        Guard(typeid(*this), [this] { OnCreate(); });
    }
    const bool shouldRun = _isEnabled && !_isDying && _object->IsActive();
    if (shouldRun != _isRunning) {
        // Also set before the hook: if OnEnable disables the component, the nested call sees it
        // running and calls OnDisable.
        _isRunning = shouldRun;
        if (shouldRun && !_isStarted) Scene::Current()._pendingStarts.emplace_back(this);
        if (shouldRun) Wake();
        Guard(typeid(*this), [&] { shouldRun ? OnEnable() : OnDisable(); });
    }
    // Goes by the object alone, so a disabled component's routines start again too.
    if (_hasUnfinished && !_isDying && _object->IsActive()) RestartUnfinished();
}

void Component::Shutdown() {
    if (std::exchange(_isDying, true)) return;
    // Now that it is dying it can no longer run, so a running component gets its OnDisable before
    // OnDestroy.
    SyncLifecycle();
    if (_isCreated) Guard(typeid(*this), [this] { OnDestroy(); });
}

}  // namespace engine
