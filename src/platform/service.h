#pragma once

#include <memory>

#include "engine/core/state.h"

namespace platform {

namespace detail {

template <typename Interface>
struct ServiceSlot {
    std::shared_ptr<Interface> service;
};

}  // namespace detail

// Makes a new `Implementation` the running game's `Interface`: `Install<IDevice, FakeDevice>()`. Main thread only.
template <typename Interface, typename Implementation, typename... Args>
Implementation& Install(Args&&... args) {
    auto service = std::make_shared<Implementation>(std::forward<Args>(args)...);
    engine::State<detail::ServiceSlot<Interface>>().service = service;
    return *service;
}

// The installed `Interface`, or a harmless `Fallback` when there is none. Work on another thread keeps a copy of the
// pointer, so that the service outlives it.
template <typename Interface, typename Fallback = Interface>
const std::shared_ptr<Interface>& Service() {
    auto& service = engine::State<detail::ServiceSlot<Interface>>().service;
    if (!service) service = std::make_shared<Fallback>();
    return service;
}

}  // namespace platform
