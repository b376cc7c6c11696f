#include "engine/scene/component.h"

#include <utility>

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scene.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    if (_isEnabled == enabled) return;
    _isEnabled = enabled;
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
    Unfinished& unfinished = *_unfinished.emplace_back(std::make_unique<Unfinished>(std::move(make), _routineEpoch));
    StartRoutine(RunToItsEnd(&unfinished));
}

Routine Component::RunToItsEnd(Unfinished* unfinished) {
    Routine routine = unfinished->make();
    co_await routine;
    std::erase_if(_unfinished, [unfinished](const auto& each) { return each.get() == unfinished; });
}

// One that ends in its first step takes itself off the list while it is walked, so those to start are gathered first.
void Component::RestartUnfinished() {
    std::vector<Unfinished*> stopped;
    for (const auto& each : _unfinished) {
        if (each->epoch != _routineEpoch) stopped.push_back(each.get());
    }
    for (Unfinished* each : stopped) {
        if (!_object->IsActive()) return;
        each->epoch = _routineEpoch;
        StartRoutine(RunToItsEnd(each));
    }
}

void Component::Rest() {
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
        _isCreated = true;
        Guard(typeid(*this), [this] { OnCreate(); });
    }
    const bool shouldRun = _isEnabled && !_isDying && _object->IsActive();
    if (shouldRun != _isRunning) {
        _isRunning = shouldRun;
        if (shouldRun && !_isStarted) Scene::Current()._pendingStarts.emplace_back(this);
        if (shouldRun) Wake();
        Guard(typeid(*this), [&] { shouldRun ? OnEnable() : OnDisable(); });
    }
    if (!_unfinished.empty() && !_isDying && _object->IsActive()) RestartUnfinished();
}

void Component::Shutdown() {
    if (std::exchange(_isDying, true)) return;
    SyncLifecycle();
    if (_isCreated) Guard(typeid(*this), [this] { OnDestroy(); });
}

}  // namespace engine
