/*
 * Owns the per-run states in the order in which their construction finished, with a second list of
 * those that are systems. ResetStates empties both from the newest back.
 */
#include "engine/core/state.h"

#include "engine/core/errors.h"

namespace engine {
namespace {

struct Entry {
    std::shared_ptr<void> state;
    System* system;
    void (*forget)();
};

constinit std::vector<Entry> entries;
constinit std::vector<System*> systems;

}  // namespace

void detail::AdoptState(std::shared_ptr<void> state, System* system, void (*forget)()) {
    entries.push_back({std::move(state), system, forget});
    if (system) systems.push_back(system);
}

void detail::ResetStates() {
    while (!entries.empty()) {
        // Taken off the list before it is destroyed, so a state that its destructor brings to life
        // can be added and is then reset too.
        Entry entry = std::move(entries.back());
        entries.pop_back();
        std::erase(systems, entry.system);
        entry.state.reset();
        // Cleared after the destructor, during which State<T>() still finds this object instead of
        // making a second one.
        entry.forget();
    }
}

void ForEachSystem(const std::function<void(System&)>& visit) {
    // By index: a system may bring another one to life.
    for (std::size_t i = 0; i < systems.size(); ++i) {  // NOLINT(modernize-loop-convert)
        System& system = *systems[i];
        Guard(typeid(system), [&] { visit(system); });
    }
}

}  // namespace engine
