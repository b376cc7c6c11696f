#include "game/effects/optimization/live_objects.h"

void LiveObjects::Register(Ref<Component> component) {
    if (component) _times.emplace(component, Time::Real());
}

void LiveObjects::Limit(int cap) {
    if (cap < 0 || std::ssize(_times) <= cap) return;
    // An object of two kinds that the first has already doomed takes no place in the second.
    std::erase_if(_times, [](const auto& entry) { return !entry.first || entry.first->IsMarkedForDestruction(); });

    std::vector<std::pair<float, Ref<Component>>> byAge;
    for (const auto& [component, time] : _times) {
        if (!_filter || _filter(*component)) byAge.emplace_back(time, component);
    }
    std::ranges::sort(byAge);
    for (std::ptrdiff_t i = 0; i < std::ssize(byAge) - cap; ++i) {
        engine::Destroy(byAge[i].second->Object());
        _times.erase(byAge[i].second);
    }
}
