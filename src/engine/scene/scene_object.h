#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component_class.h"
#include "engine/scene/layers.h"

namespace engine {

class Component;
class Template;

// Whether a search looks at inactive objects.
enum class Inactive { Skip, Include };
// What stays as it is when an object gets a new parent.
enum class Keep { WorldPose, LocalPose };
// Pose and Parent also reach everything below the object that changed. Children covers their list and their switches.
enum class ObjectChange { Pose, Parent, Layer, Children };

// A node of the scene: a name, a pose, children and components. Made with CreateObject, AddChild or Instantiate.
class SceneObject final : public Tracked {
public:
    ~SceneObject() override;

    std::string Name;

    // Unique within the Application, counted from 1.
    int Id() const { return _id; }
    engine::Layer Layer() const { return _layer; }
    void SetLayer(engine::Layer layer);
    void SetLayerRecursively(engine::Layer layer);

    // Its own switch, and whether the switches of all its ancestors are on as well.
    bool IsActiveSelf() const { return _isActiveSelf; }
    bool IsActive() const { return _isActive; }
    void SetActive(bool active);
    // It, or an ancestor, goes at the end of this frame.
    bool IsMarkedForDestruction() const;
    // Part of a template's inert prototype, not of the scene.
    bool IsPrototype() const { return _isPrototype; }
    // The template that this object is the root of, if any.
    Ref<const Template> Origin() const { return _origin; }

    // Pose. A value that is not finite is refused and logged; setting the value it has costs nothing.
    Vec2 LocalPosition() const { return _localPosition; }
    float LocalAngle() const { return _localAngle; }
    Vec2 LocalScale() const { return _localScale; }
    float LocalDepth() const { return _localDepth; }
    void SetLocalPosition(Vec2 position) { SetLocalPose(position, _localAngle, _localScale); }
    void SetLocalAngle(float degrees) { SetLocalPose(_localPosition, degrees, _localScale); }
    void SetLocalScale(Vec2 scale) { SetLocalPose(_localPosition, _localAngle, scale); }
    void SetLocalScale(float scale) { SetLocalScale(Vec2(scale)); }
    void SetLocalDepth(float depth);
    void SetLocalPose(Vec2 position, float degrees, Vec2 scale);

    Vec2 Position() const { return LocalToWorld().Origin; }
    // Angles are not wrapped. Under a mirrored parent a local angle turns the other way.
    float Angle() const;
    // The scale along its own axes, signs included; only approximate where a parent shears it.
    Vec2 WorldScale() const;
    // Distance into the screen: of two sprites that sort equal, the deeper one is drawn first.
    float Depth() const;
    void SetPosition(Vec2 position) { SetPose(position, Angle()); }
    void SetAngle(float degrees) { SetPose(Position(), degrees); }
    void SetPose(Vec2 position, float degrees);
    void SetDepth(float depth);
    // The directions of its angle. A mirroring scale does not turn them; TransformVector does follow it.
    Vec2 Right() const { return DirectionOf(Angle()); }
    Vec2 Up() const { return Perpendicular(Right()); }

    const Affine& LocalToWorld() const {
        if (_isWorldStale) UpdateWorld();
        return _world;
    }
    Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Point(local); }
    Vec2 TransformVector(Vec2 local) const { return LocalToWorld().Vector(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return LocalToWorld().Inverse().Point(world); }

    // Hierarchy. A parent that would close a circle, or that is being destroyed, is refused and logged.
    Ref<SceneObject> Parent() const { return _parent; }
    void SetParent(Ref<SceneObject> parent, Keep keep = Keep::WorldPose);
    SceneObject& Root();
    // True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;
    // The child starts on this object's layer.
    SceneObject& AddChild(std::string name, Vec2 localPosition = {});
    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject& Child(int index) const { return *_children.at(index); }
    // Copies, so the hierarchy may change while they are walked. The subtree starts with the object itself.
    std::vector<Ref<SceneObject>> Children() const { return {_children.begin(), _children.end()}; }
    std::vector<Ref<SceneObject>> Subtree(Inactive inactive = Inactive::Include);
    // A direct child, or a path such as "Viewport/Content"; active or not.
    Ref<SceneObject> FindChild(std::string_view path) const;
    // At any depth below; active or not.
    Ref<SceneObject> FindDescendant(std::string_view name) const;
    int SiblingIndex() const;
    // Clamped to the siblings there are.
    void SetSiblingIndex(int index);

    // On an active object, OnCreate and OnEnable run before this returns.
    template <typename T, typename... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), detail::ComponentClassOf<T>());
        return added;
    }

    template <typename T>
    T& GetOrAdd() {
        const Ref<T> existing = Get<T>();
        return existing ? *existing : Add<T>();
    }

    // Searches. T is a component class or an interface; disabled components are found too.
    template <typename T>
    Ref<T> Get() const {
        for (const Slot& slot : _components) {
            if (T* found = slot.As<T>()) return found;
        }
        return {};
    }

    template <typename T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> all;
        Collect(all);
        return all;
    }

    // From this object upward.
    template <typename T>
    Ref<T> GetInParent() const {
        const Ref<T> own = Get<T>();
        return own || !_parent ? own : _parent->GetInParent<T>();
    }

    // From this object downward, depth first. The start always counts; a child, when the switches between are on.
    template <typename T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        Ref<T> found;
        Walk(inactive, [&found](const SceneObject& object) { return !(found = object.Get<T>()); });
        return found;
    }

    template <typename T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> all;
        Walk(inactive, [&all](const SceneObject& object) {
            object.Collect(all);
            return true;
        });
        return all;
    }

    // Calls a hook, such as &Component::OnContactBegin, on each component, enabled or not, while the object is active.
    template <typename Hook, typename... Args>
    void Send(Hook hook, const Args&... args) {
        const std::size_t count = _components.size();
        for (std::size_t i = 0; i < count && _isActive; ++i) {
            if (auto* component = _components[i].component.get(); component && IsCreated(*component)) {
                Guard(TypeOf(*component), [&] { (component->*hook)(args...); });
            }
        }
    }

private:
    friend class Scene;
    friend class Template;

    // A destroyed component leaves its slot empty until the end of the frame, so that walks by index stay good.
    struct Slot {
        std::unique_ptr<Component> component;
        int componentClass;

        template <typename T>
        T* As() const {
            return component ? detail::ComponentCast<T>::From(component.get(), componentClass) : nullptr;
        }
    };

    SceneObject(std::string name, int id);

    template <typename T>
    void Collect(std::vector<Ref<T>>& all) const {
        for (const Slot& slot : _components) {
            if (T* found = slot.As<T>()) all.emplace_back(found);
        }
    }

    // Goes on while `visit` answers true.
    template <typename Visit>
    bool Walk(Inactive inactive, const Visit& visit) const {
        if (!visit(*this)) return false;
        for (const SceneObject* child : _children) {
            if ((child->_isActiveSelf || inactive == Inactive::Include) && !child->Walk(inactive, visit)) return false;
        }
        return true;
    }

    static bool IsCreated(const Component& component);
    static const std::type_info& TypeOf(const Component& component);

    void Attach(std::unique_ptr<Component> component, int componentClass);
    std::vector<SceneObject*>& Siblings() const;
    void Link(SceneObject* parent);
    void Unlink();
    void RefreshActivity();
    void UpdateActivity(std::vector<Ref<Component>>& affected);
    void UpdateWorld() const;
    void Notify(ObjectChange change);
    void NotifySubtree(ObjectChange change);

    mutable Affine _world;
    mutable float _worldAngle = 0.0f;
    mutable bool _isWorldStale = false;
    // How many of its components watch its children.
    int _childWatchers = 0;
    bool _isActiveSelf = true;
    bool _isActive = false;
    // A root that is still being built: nothing below it is active yet.
    bool _isDormant = false;
    bool _isPrototype = false;
    bool _isPersistent = false;
    bool _isMarked = false;
    bool _isDying = false;
    engine::Layer _layer = Layers::kDefault;
    int _id;
    Vec2 _localPosition{};
    Vec2 _localScale{1.0f, 1.0f};
    float _localAngle = 0.0f;
    float _localDepth = 0.0f;
    SceneObject* _parent = nullptr;
    std::vector<SceneObject*> _children;
    std::vector<Slot> _components;
    Ref<const Template> _origin;
};

}  // namespace engine
