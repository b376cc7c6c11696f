#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/state.h"
#include "engine/scene/component.h"

namespace engine {

// Owns the objects, knows their components by class, and calls their steps. Game code mostly uses the free functions
// below it.
class Scene {
public:
    static Scene& Current() { return State<Scene>(); }

    Scene();
    ~Scene();

    // `build` makes the scene's objects with CreateObject. Their creation hooks run after it, in hierarchy order.
    void Define(std::string name, std::function<void()> build);
    bool IsDefined(const std::string& name) const { return _builders.contains(name); }
    std::vector<std::string> DefinedNames() const;
    // Replaces all but the persistent objects: at the end of the frame, or at once outside one. Throws on an unknown
    // name.
    void Load(const std::string& name);
    const std::string& Name() const { return _name; }

    SceneObject& Create(std::string name);
    void Destroy(SceneObject& object, float delay);
    void Destroy(Component& component);
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);
    void KeepAcrossScenes(SceneObject& object) { object.Root()._isPersistent = true; }

    std::vector<Ref<SceneObject>> Roots() const { return {_roots.begin(), _roots.end()}; }
    // In hierarchy order, active or not.
    std::vector<Ref<SceneObject>> Objects() const;
    Ref<SceneObject> WithId(int id) const;

    // Visits the Ts class by class, each class in order of creation, while `visit` answers true for that class.
    template <typename T, typename Visit>
    void VisitByClass(Inactive inactive, const Visit& visit) const {
        for (const ClassIndex& index : _classes) {
            for (const Ref<Component>& component : index.members) {
                if (!component) continue;
                T* found = detail::ComponentCast<T>::From(component.Get(), index.componentClass);
                if (!found) break;
                if ((inactive == Inactive::Include || component->Object().IsActive()) && !visit(Ref<T>(found))) break;
            }
        }
    }

private:
    friend class Application;
    friend class Component;
    friend class SceneObject;
    friend class Template;

    struct ClassIndex {
        int componentClass = 0;
        bool hasDestroyed = false;
        std::vector<Ref<Component>> members;
    };
    struct DelayedDestruction {
        Ref<SceneObject> object;
        double time;
    };

    SceneObject& Allocate(std::string name);
    void Index(Component& component, int componentClass);
    void Bury(SceneObject& object);
    void MarkStale(int componentClass);
    void LoadNow(const std::string& name);
    void Unload(bool persistentToo);

    void RunStarts();
    void RunPhysicsStep();
    void RunFrameStep();
    void RunLateFrameStep();
    void RunStep(Component::Step step, void (Component::*hook)());
    // A woken component goes back into its step before the step next runs, or later in the round that is running.
    void Rejoin(Component& component, Component::Step step);
    void MergeWoken(Component::Step step);
    static bool StartsEarlier(const Component* a, const Component* b) { return a->_stepOrder < b->_stepOrder; }
    bool IsRunningHook(const Component& component) const;
    void DestroyMarked();
    // Frees memory and changes scenes, so only while no game code is on the stack.
    void FinishFrame();
    void FreeDestroyed();

    std::unordered_map<int, std::unique_ptr<SceneObject>> _objects;
    std::vector<SceneObject*> _roots;
    std::vector<SceneObject*> _prototypes;
    std::vector<ClassIndex> _classes;
    int _lastId = 0;

    std::vector<Ref<Component>> _pendingStarts;
    std::array<std::vector<Component*>, Component::kStepCount> _steps;
    std::array<std::vector<Component*>, Component::kStepCount> _woken;
    // The step that is running, and the place in it of the component whose hook runs.
    std::optional<Component::Step> _runningStep;
    std::size_t _runningIndex = 0;
    unsigned _lastStepOrder = 0;

    std::vector<Ref<SceneObject>> _markedObjects;
    std::vector<Ref<Component>> _markedComponents;
    std::vector<DelayedDestruction> _delayed;
    std::vector<std::unique_ptr<SceneObject>> _deadObjects;
    std::vector<std::unique_ptr<Component>> _deadComponents;

    std::map<std::string, std::function<void()>> _builders;
    std::string _name;
    std::optional<std::string> _nextName;
    bool _isBuilding = false;
    bool _isInFrame = false;
};

// A new, active root object.
inline SceneObject& CreateObject(std::string name) { return Scene::Current().Create(std::move(name)); }

// At the end of the frame, or after `delay` seconds of game time. Harmless twice, and on an empty Ref.
void Destroy(Ref<SceneObject> object, float delay = 0.0f);
// Takes only the component from its object.
void DestroyComponent(Ref<Component> component);
// Refs test false at once. The memory stays until the end of the frame, so a caller further up the stack is safe.
void DestroyNow(Ref<SceneObject> object);
void DestroyComponentNow(Ref<Component> component);
inline void KeepAcrossScenes(SceneObject& object) { Scene::Current().KeepAcrossScenes(object); }

// The first active object of that name, in hierarchy order. Walks the whole scene.
Ref<SceneObject> FindObject(std::string_view name, Inactive inactive = Inactive::Skip);

// The oldest T in the scene; T is a component class or an interface. Disabled components are found too.
template <typename T>
Ref<T> Find(Inactive inactive = Inactive::Skip) {
    Ref<T> oldest;
    Scene::Current().VisitByClass<T>(inactive, [&oldest](Ref<T> found) {
        if (!oldest || found < oldest) oldest = found;
        return false;
    });
    return oldest;
}

// In order of creation.
template <typename T>
std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> all;
    Scene::Current().VisitByClass<T>(inactive, [&all](Ref<T> found) {
        all.push_back(found);
        return true;
    });
    if (!std::is_sorted(all.begin(), all.end())) std::sort(all.begin(), all.end());
    return all;
}

}  // namespace engine
