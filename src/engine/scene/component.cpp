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
    if (shouldRun == _isRunning) return;
    _isRunning = shouldRun;
    if (shouldRun && !_isStarted) Scene::Current()._pendingStarts.emplace_back(this);
    if (shouldRun) Wake();
    Guard(typeid(*this), [&] { shouldRun ? OnEnable() : OnDisable(); });
}

void Component::Shutdown() {
    if (std::exchange(_isDying, true)) return;
    SyncLifecycle();
    if (_isCreated) Guard(typeid(*this), [this] { OnDestroy(); });
}

}  // namespace engine
