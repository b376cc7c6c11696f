/*
 * Takes objects and components out of the scene in three stages. A request only marks its target
 * or queues it with a time; marked targets are then shut down, taken out of their place and
 * retired, so that Refs to them test false; memory is released last, after the lists holding raw
 * pointers have been purged. The free functions filter out empty Refs and template objects before
 * they reach the scene.
 */
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

bool MayDestroy(const SceneObject& object) {
    if (object.IsPrototype()) Log::Error("[Scene] \"{}\" belongs to a template and cannot be destroyed", object.Name);
    return !object.IsPrototype();
}

}  // namespace

void Scene::Destroy(SceneObject& object, float delay) {
    if (delay > 0.0f) {
        // Queued without being marked, so an immediate request can still overtake it.
        _delayed.push_back({object, State<Clock>().Game + delay});
    } else if (!std::exchange(object._isMarked, true)) {
        _markedObjects.emplace_back(object);
    }
}

void Scene::Destroy(Component& component) {
    if (!std::exchange(component._isMarked, true)) _markedComponents.emplace_back(component);
}

void Scene::DestroyNow(SceneObject& object) {
    // Set first, so a hook that destroys the same object again returns here instead of recursing.
    if (std::exchange(object._isDying, true)) return;
    object.RefreshActivity();
    if (object.IsDestroyed()) return;
    // An OnDisable may have taken children out of harm's way; from here on nothing leaves.
    const std::vector<Ref<SceneObject>> subtree = object.Subtree();
    for (const Ref<SceneObject>& member : subtree) member->_isDying = true;
    for (const Ref<Component>& component : object.GetAllInChildren<Component>(Inactive::Include)) {
        if (component) component->Shutdown();
    }
    // A hook may have destroyed an ancestor, and this object with it.
    if (object.IsDestroyed()) return;
    object.Unlink();
    Bury(object);
}

void Scene::Bury(SceneObject& object) {
    for (SceneObject* child : object._children) Bury(*child);
    for (const SceneObject::Slot& slot : object._components) {
        if (!slot.component) continue;
        slot.component->Retire();
        MarkStale(slot.componentClass);
    }
    object.Retire();
    // Extraction moves ownership without destroying, so pointers further up the stack hold until
    // FreeDestroyed.
    _deadObjects.push_back(std::move(_objects.extract(object._id).mapped()));
}

void Scene::DestroyNow(Component& component) {
    if (component._isDying) return;
    component.Shutdown();
    component.Retire();
    // The slot is emptied, not erased, so the object's slot list keeps its length until
    // FreeDestroyed; Bury skips such slots.
    for (SceneObject::Slot& slot : component.Object()._components) {
        if (slot.component.get() != &component) continue;
        if (component._isWatchingChildren) --component.Object()._childWatchers;
        MarkStale(slot.componentClass);
        _deadComponents.push_back(std::move(slot.component));
    }
}

void Scene::MarkStale(int componentClass) {
    if (componentClass < std::ssize(_classes)) _classes[componentClass].hasDestroyed = true;
}

void Scene::DestroyMarked() {
    const double now = State<Clock>().Game;
    // With a delay of 2 asked for at game time 10, the entry leaves at the first call where the
    // clock shows 12 or more. Entries whose object is gone leave as well.
    std::erase_if(_delayed, [&](const DelayedDestruction& entry) {
        if (entry.object && entry.time <= now) Destroy(*entry.object, 0.0f);
        return !entry.object || entry.time <= now;
    });
    // Hooks may mark more while a batch is processed. Each batch is swapped out first, so new
    // marks land in a fresh list and are handled in this same call.
    while (!_markedComponents.empty() || !_markedObjects.empty()) {
        for (const Ref<Component>& component : std::exchange(_markedComponents, {})) DestroyComponentNow(component);
        for (const Ref<SceneObject>& object : std::exchange(_markedObjects, {})) engine::DestroyNow(object);
    }
}

void Scene::FreeDestroyed() {
    // Routines first: their locals may still point into what is freed below.
    State<RoutineScheduler>().Sweep();
    if (_deadObjects.empty() && _deadComponents.empty()) return;

    // These lists hold raw pointers, so they must lose destroyed components before the memory
    // goes.
    for (std::vector<Component*>& members : _steps) std::erase_if(members, std::mem_fn(&Component::IsDestroyed));
    for (std::vector<Component*>& woken : _woken) std::erase_if(woken, std::mem_fn(&Component::IsDestroyed));
    for (ClassIndex& index : _classes) {
        if (std::exchange(index.hasDestroyed, false)) EraseDestroyed(index.members);
    }
    for (const std::unique_ptr<Component>& component : _deadComponents) {
        std::erase_if(component->Object()._components, [](const SceneObject::Slot& slot) { return !slot.component; });
    }
    // Taken out first: what a destructor destroys waits for the next frame.
    const auto objects = std::exchange(_deadObjects, {});
    // Locals die in reverse order, so the components taken out singly go before the objects that
    // held them.
    const auto components = std::exchange(_deadComponents, {});
}

void Destroy(Ref<SceneObject> object, float delay) {
    if (object && MayDestroy(*object)) Scene::Current().Destroy(*object, delay);
}

void DestroyComponent(Ref<Component> component) {
    if (component && MayDestroy(component->Object())) Scene::Current().Destroy(*component);
}

void DestroyNow(Ref<SceneObject> object) {
    if (object && MayDestroy(*object)) Scene::Current().DestroyNow(*object);
}

void DestroyComponentNow(Ref<Component> component) {
    if (component && MayDestroy(component->Object())) Scene::Current().DestroyNow(*component);
}

}  // namespace engine
