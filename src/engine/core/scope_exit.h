#pragma once

#include <functional>
#include <utility>

#include "engine/core/ref.h"

namespace engine {

// Runs an action when the scope that declares it ends, however it ends. In a routine that includes being stopped, as
// a routine is when its object is switched off: what the routine set for a while is then put back, where a plain
// statement after its last wait would never run and would leave it set for good. Nothing runs once the owner is gone.
class ScopeExit {
public:
    ScopeExit(const Tracked& owner, std::function<void()> action) : _owner(owner), _action(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() {
        if (_owner && _action) _action();
    }

private:
    Ref<const Tracked> _owner;
    std::function<void()> _action;
};

}  // namespace engine
