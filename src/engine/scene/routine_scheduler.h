#pragma once

#include <memory>
#include <vector>

#include "engine/scene/routine.h"

namespace engine {

enum class RoutinePhase { Frame, PhysicsStep, EndOfFrame };

// One started routine, with the chain of routines that it is awaiting.
class RoutineRun : public Tracked {
public:
    RoutineRun(Component& host, Routine routine);

    bool IsOver() const;
    bool IsDue(RoutinePhase phase) const;
    void Resume();
    void Stop() { _isStopped = true; }
    const std::type_info& HostType() const { return _hostType; }

    void Enter(Routine::Handle callee);
    void Suspend(const Wait& wait);

private:
    Ref<Component> _host;
    const std::type_info& _hostType;
    unsigned _hostEpoch;
    Routine _routine;
    std::vector<Routine::Handle> _chain;
    // Lives in the suspended coroutine's frame.
    const Wait* _wait = nullptr;
    int _waitFrame = 0;
    double _deadline = 0.0;
    bool _isStopped = false;
};

// Resumes the started routines, in the order in which they were started.
class RoutineScheduler {
public:
    RoutineHandle Start(Component& host, Routine routine);
    void Resume(RoutinePhase phase);
    // Frees those that are over. Only while no game code is on the stack.
    void Sweep();

private:
    std::vector<std::unique_ptr<RoutineRun>> _runs;
};

}  // namespace engine
