#pragma once

#include "engine/scene/scene.h"

namespace engine {

// Replaces the list with the active and enabled Ts. For a system that steps them all in every frame: the list keeps
// its memory, and is safe to walk while the scene changes.
template <typename T>
void CollectRunning(std::vector<Ref<T>>& running) {
    running.clear();
    Scene::Current().VisitByClass<T>(Inactive::Skip, [&running](Ref<T> component) {
        if (component->IsActiveAndEnabled()) running.push_back(component);
        return true;
    });
}

}  // namespace engine
