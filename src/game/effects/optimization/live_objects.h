#pragma once

#include <map>

#include "game/prelude.h"

// The live components of one capped kind, each with the real time at which it was first registered.
class LiveObjects {
public:
    using Filter = bool (*)(const Component&);

    // What fails the filter is neither counted nor destroyed.
    explicit LiveObjects(Filter filter = nullptr) : _filter(filter) {}

    void Register(Ref<Component> component);
    void Unregister(Ref<Component> component) { _times.erase(component); }
    // Destroys the objects of the oldest beyond the cap; of equally old ones, those made first. A negative cap is none.
    void Limit(int cap);

private:
    Filter _filter;
    std::map<Ref<Component>, float> _times;
};
