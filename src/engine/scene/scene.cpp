/*
 * Builds and swaps scenes, owns their objects and calls the components' step hooks. Loading tears
 * down the old scene, runs the builder with new objects dormant, then activates them together.
 * Each step first runs pending starts, which give components their place in the step order, then
 * merges woken components and walks its list in that order. Scene changes asked for inside a frame
 * wait for the end of it, where destroyed memory is freed as well.
 */
#include "engine/scene/scene.h"

#include <stdexcept>

#include "engine/core/time.h"
#include "engine/scene/routine_scheduler.h"

namespace engine {

int detail::NextComponentClass() {
    static int count = 0;
    return count++;
}

Scene::Scene() = default;

Scene::~Scene() = default;

void Scene::Define(std::string name, std::function<void()> build) {
    _builders.insert_or_assign(std::move(name), std::move(build));
}

std::vector<std::string> Scene::DefinedNames() const {
    std::vector<std::string> names;
    names.reserve(_builders.size());
    for (const auto& [name, build] : _builders) names.push_back(name);
    return names;
}

void Scene::Load(const std::string& name) {
    if (!IsDefined(name)) throw std::invalid_argument("No scene is named \"" + name + "\"");
    if (_isInFrame) {
        // A second request in the same frame replaces the first.
        _nextName = name;
    } else {
        LoadNow(name);
    }
}

void Scene::LoadNow(const std::string& name) {
    Unload(false);
    _name = name;
    _isBuilding = true;
    try {
        _builders.at(name)();
    } catch (...) {
        _isBuilding = false;
        throw;
    }
    _isBuilding = false;

    std::vector<Ref<Component>> created;
    // Not the roots alone: the builder may have given one a parent.
    const std::vector<Ref<SceneObject>> objects = Objects();
    for (const Ref<SceneObject>& object : objects) object->_isDormant = false;
    for (const Ref<SceneObject>& object : objects) object->UpdateActivity(created);
    // An earlier component's hooks may have destroyed a later one, hence the test.
    for (const Ref<Component>& component : created) {
        if (component) component->SyncLifecycle();
    }
}

void Scene::Unload(bool persistentToo) {
    // Everything hears OnDisable while the rest of the scene is still there to be found.
    std::vector<Ref<Component>> leaving;
    for (const SceneObject* root : _roots) {
        if (persistentToo || !root->_isPersistent) {
            root->Walk(Inactive::Include, [&leaving](const SceneObject& object) {
                object.Collect(leaving);
                return true;
            });
        }
    }
    for (const Ref<Component>& component : leaving) {
        if (component) component->SetEnabled(false);
    }

    // Hooks may make new objects on their way out.
    for (bool foundAny = true; foundAny;) {
        foundAny = false;
        for (const Ref<SceneObject>& root : Roots()) {
            // Roots() is a copy, so entries may have gone since. A root already dying is being
            // destroyed further up the stack; counting it would keep this loop from ending.
            if (!root || root->_isDying || (root->_isPersistent && !persistentToo)) continue;
            DestroyNow(*root);
            foundAny = true;
        }
    }
}

SceneObject& Scene::Allocate(std::string name) {
    const int id = ++_lastId;
    return *(_objects[id] = std::unique_ptr<SceneObject>(new SceneObject(std::move(name), id)));
}

SceneObject& Scene::Create(std::string name) {
    SceneObject& object = Allocate(std::move(name));
    // While a builder runs, an object starts dormant and inactive; LoadNow wakes it after the
    // builder returns.
    object._isDormant = _isBuilding;
    object._isActive = !_isBuilding;
    object.Link(nullptr);
    return object;
}

// The class number is the position in the table, so the table grows to reach it: number 5 in a
// table of 3 makes it 6 long. Entries in between have no members until their own class is indexed.
void Scene::Index(Component& component, int componentClass) {
    if (componentClass >= std::ssize(_classes)) _classes.resize(componentClass + 1);
    _classes[componentClass].componentClass = componentClass;
    _classes[componentClass].members.emplace_back(component);
}

std::vector<Ref<SceneObject>> Scene::Objects() const {
    std::vector<Ref<SceneObject>> objects;
    for (SceneObject* root : _roots) std::ranges::copy(root->Subtree(), std::back_inserter(objects));
    return objects;
}

Ref<SceneObject> Scene::WithId(int id) const {
    const auto found = _objects.find(id);
    // Prototypes share the id table but are hidden from lookups.
    return found == _objects.end() || found->second->IsPrototype() ? nullptr : found->second.get();
}

void Scene::RunStarts() {
    // By index: a start may enable more components.
    for (std::size_t i = 0; i < _pendingStarts.size(); ++i) {  // NOLINT(modernize-loop-convert)
        Component* component = _pendingStarts[i];
        // Since being queued, a component may have been destroyed, stopped running, or been
        // started through another entry.
        if (!component || !component->_isRunning || component->_isStarted) continue;
        component->_isStarted = true;
        // Rising numbers mean that appending keeps the step lists sorted, which the merge and the
        // binary search rely on.
        component->_stepOrder = ++_lastStepOrder;
        for (std::vector<Component*>& members : _steps) members.push_back(component);
        Guard(typeid(*component), [component] { component->OnStart(); });
    }
    _pendingStarts.clear();
}

void Scene::RunPhysicsStep() { RunStep(Component::kPhysicsStep, &Component::OnPhysicsStep); }

void Scene::RunFrameStep() { RunStep(Component::kFrame, &Component::OnFrame); }

void Scene::RunLateFrameStep() { RunStep(Component::kLateFrame, &Component::OnLateFrame); }

void Scene::RunStep(Component::Step step, void (Component::*hook)()) {
    RunStarts();
    MergeWoken(step);
    std::vector<Component*>& members = _steps[step];
    _runningStep = step;
    // Kept components are moved down over those that drop out: if B rests in A, B, C, the list
    // ends as A, C. The write position never passes the one being read, so components still to
    // come are not overwritten.
    std::size_t kept = 0;
    // By index: a component woken ahead of the round is put in its place among those still to come.
    for (std::size_t next = 0; next < members.size(); ++next) {  // NOLINT(modernize-loop-convert)
        Component* component = members[next];
        _runningIndex = next;
        if (component->_isRunning) Guard(typeid(*component), [&] { (component->*hook)(); });
        if (!component->_hasStep[step]) continue;
        if (std::exchange(component->_wantsRest, false)) {
            component->_isResting[step] = true;
        } else {
            members[kept++] = component;
        }
    }
    members.resize(kept);
    _runningStep.reset();
}

bool Scene::IsRunningHook(const Component& component) const {
    return _runningStep && _steps[*_runningStep][_runningIndex] == &component;
}

void Scene::Rejoin(Component& component, Component::Step step) {
    std::vector<Component*>& members = _steps[step];
    // With orders 2, 5 and 9 in the list and 5 running, waking 7 puts it before 9 in this round,
    // while waking 3 has to wait in _woken.
    if (_runningStep != step || !StartsEarlier(members[_runningIndex], &component)) {
        _woken[step].push_back(&component);
        return;
    }
    const auto ahead = members.begin() + static_cast<std::ptrdiff_t>(_runningIndex) + 1;
    members.insert(std::upper_bound(ahead, members.end(), &component, StartsEarlier), &component);
}

void Scene::MergeWoken(Component::Step step) {
    std::vector<Component*>& woken = _woken[step];
    if (woken.empty()) return;
    std::vector<Component*>& members = _steps[step];
    // An index, since the insertion may move the storage. It marks where the two sorted runs meet
    // for the merge.
    const auto middle = std::ssize(members);
    std::ranges::sort(woken, StartsEarlier);
    members.insert(members.end(), woken.begin(), woken.end());
    std::inplace_merge(members.begin(), members.begin() + middle, members.end(), StartsEarlier);
    woken.clear();
}

void Scene::FinishFrame() {
    // The request is cleared before loading, so it is not repeated if the load fails.
    if (const std::optional<std::string> name = std::exchange(_nextName, std::nullopt)) {
        Guard(typeid(Scene), [&] { LoadNow(*name); });
    }
    // Comes last so that what the load has just destroyed is freed too.
    FreeDestroyed();
}

Ref<SceneObject> FindObject(std::string_view name, Inactive inactive) {
    for (const Ref<SceneObject>& object : Scene::Current().Objects()) {
        if (object->Name == name && (inactive == Inactive::Include || object->IsActive())) return object;
    }
    return {};
}

}  // namespace engine
