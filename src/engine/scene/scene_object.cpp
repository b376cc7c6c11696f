/*
 * Keeps the scene tree consistent: who is whose child, which objects are active, and which
 * components hear of a change. Moves go through Unlink and Link, which edit the list that Siblings
 * picks. Changes to a switch end in RefreshActivity, which settles the whole subtree before it
 * syncs component lifecycles. NotifySubtree also marks cached world transforms stale, to be
 * computed again on the next read.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace engine {

SceneObject::SceneObject(std::string name, int id) : Name(std::move(name)), _id(id) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetLayer(engine::Layer layer) {
    if (layer == _layer) return;
    if (layer < 0 || layer >= Layers::kCount) {
        Log::Error("[SceneObject] Refused the layer {} for \"{}\"", layer, Name);
        return;
    }
    _layer = layer;
    Notify(ObjectChange::Layer);
}

void SceneObject::SetLayerRecursively(engine::Layer layer) {
    SetLayer(layer);
    for (SceneObject* child : _children) child->SetLayerRecursively(layer);
}

void SceneObject::SetActive(bool active) {
    if (active == _isActiveSelf) return;
    _isActiveSelf = active;
    if (_parent) _parent->Notify(ObjectChange::Children);
    RefreshActivity();
}

bool SceneObject::IsMarkedForDestruction() const {
    return _isMarked || _isDying || (_parent && _parent->IsMarkedForDestruction());
}

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
    if (parent == _parent || _isDying) return;
    if (parent && (parent->IsWithin(*this) || parent->_isDying || parent->_isPrototype != _isPrototype)) {
        Log::Error("[SceneObject] \"{}\" cannot be put under \"{}\"", Name, parent->Name);
        return;
    }
    // Taken while the old parent is still linked: Depth sums up the parents, so after Unlink it
    // would lose their share.
    const Affine world = LocalToWorld();
    const float angle = Angle();
    const float depth = Depth();
    Unlink();
    Link(parent);
    // While the scene is building, dormancy keeps RefreshActivity below from switching on an
    // object that was not active yet.
    if (!_isActive && Scene::Current()._isBuilding) _isDormant = true;
    // Has to come before SetPose, which compares the wanted pose with the current one. From a
    // cache not yet marked stale it would read the old world pose, find it equal and convert
    // nothing.
    NotifySubtree(ObjectChange::Parent);
    if (keep == Keep::WorldPose) {
        SetPose(world.Origin, angle);
        SetDepth(depth);
        const Affine local = parent ? parent->LocalToWorld().Inverse() * world : world;
        const Vec2 right = DirectionOf(_localAngle);
        // Measures the local axes along the angle that SetPose has just stored, which keeps
        // mirroring signs and drops shear. Without rotation, a world scale of 2 under a parent
        // scaled by 4 gives 0.5.
        SetLocalScale({Dot(local.X, right), Dot(local.Y, Perpendicular(right))});
    }
    RefreshActivity();
}

SceneObject& SceneObject::Root() { return _parent ? _parent->Root() : *this; }

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

SceneObject& SceneObject::AddChild(std::string name, Vec2 localPosition) {
    if (IsDestroyed()) throw MissingReference("\"" + Name + "\" has been destroyed");
    SceneObject& child = Scene::Current().Allocate(std::move(name));
    child._layer = _layer;
    child._isPrototype = _isPrototype;
    child._isActive = _isActive;
    child._isDying = _isDying;
    // SetLocalPosition returns early for (0, 0), the position a new object has, and marks nothing.
    // Without this flag such a child would keep its initial world transform and ignore its parent.
    child._isWorldStale = true;
    child.Link(this);
    child.SetLocalPosition(localPosition);
    return child;
}

std::vector<Ref<SceneObject>> SceneObject::Subtree(Inactive inactive) {
    std::vector<Ref<SceneObject>> subtree;
    Walk(inactive, [&subtree](const SceneObject& object) {
        subtree.emplace_back(const_cast<SceneObject*>(&object));
        return true;
    });
    return subtree;
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
    // For "Viewport/Content" the slash is at 8: "Viewport" is looked up here, "Content" below it.
    // Only the first child of that name is tried, without going back to a later namesake.
    const std::size_t slash = path.find('/');
    const auto child = std::ranges::find(_children, path.substr(0, slash), &SceneObject::Name);
    if (child == _children.end()) return {};
    return slash == std::string_view::npos ? Ref(*child) : (*child)->FindChild(path.substr(slash + 1));
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view name) const {
    for (SceneObject* child : _children) {
        if (child->Name == name) return child;
        if (const Ref<SceneObject> found = child->FindDescendant(name)) return found;
    }
    return {};
}

int SceneObject::SiblingIndex() const {
    const std::vector<SceneObject*>& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    std::vector<SceneObject*>& siblings = Siblings();
    if (!EraseOnce(siblings, this)) return;
    // The index counts the list without this object: in A, B, C, moving A to 2 leaves B, C and
    // puts A last.
    siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), this);
    if (_parent) _parent->Notify(ObjectChange::Children);
}

bool SceneObject::IsCreated(const Component& component) { return component._isCreated && !component._isDying; }

const std::type_info& SceneObject::TypeOf(const Component& component) { return typeid(component); }

void SceneObject::Attach(std::unique_ptr<Component> component, int componentClass) {
    if (IsDestroyed()) throw MissingReference("\"" + Name + "\" has been destroyed");
    Component& attached = *component;
    attached._object = this;
    if (attached._isWatchingChildren) ++_childWatchers;
    _components.push_back({std::move(component), componentClass});
    if (!_isPrototype) Scene::Current().Index(attached, componentClass);
    attached.SyncLifecycle();
}

// Link sets _parent before it asks for this list, and Unlink clears it afterwards; in the other
// order they would edit the wrong one.
std::vector<SceneObject*>& SceneObject::Siblings() const {
    if (_parent) return _parent->_children;
    return _isPrototype ? Scene::Current()._prototypes : Scene::Current()._roots;
}

void SceneObject::Link(SceneObject* parent) {
    _parent = parent;
    Siblings().push_back(this);
    if (_parent) _parent->Notify(ObjectChange::Children);
}

void SceneObject::Unlink() {
    EraseOnce(Siblings(), this);
    if (_parent) _parent->Notify(ObjectChange::Children);
    _parent = nullptr;
}

// The whole subtree changes before any hook runs, so that hooks see one consistent state.
void SceneObject::RefreshActivity() {
    std::vector<Ref<Component>> affected;
    UpdateActivity(affected);
    // A hook may destroy a component that is still to come, so each Ref is tested just before its
    // turn.
    for (const Ref<Component>& component : affected) {
        if (component) component->SyncLifecycle();
    }
}

void SceneObject::UpdateActivity(std::vector<Ref<Component>>& affected) {
    const bool active = _isActiveSelf && !_isDormant && !_isPrototype && !_isDying && (!_parent || _parent->_isActive);
    // An unchanged state ends the descent, since children look only at their parent's _isActive
    // and their own flags.
    if (active == _isActive) return;
    _isActive = active;
    for (const Slot& slot : _components) {
        if (!slot.component) continue;
        if (!active) slot.component->StopRoutinesUntilBack();
        affected.emplace_back(slot.component.get());
    }
    for (SceneObject* child : _children) child->UpdateActivity(affected);
}

void SceneObject::Notify(ObjectChange change) {
    if (change == ObjectChange::Children && _childWatchers == 0) return;
    for (const Slot& slot : _components) {
        Component* component = slot.component.get();
        if (!component || !component->_isWatching || !component->_isRunning) continue;
        if (change != ObjectChange::Children || component->_isWatchingChildren) component->OnObjectChanged(change);
    }
}

void SceneObject::NotifySubtree(ObjectChange change) {
    _isWorldStale = true;
    Notify(change);
    for (SceneObject* child : _children) child->NotifySubtree(change);
}

}  // namespace engine
