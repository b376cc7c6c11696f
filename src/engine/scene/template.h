#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/resources.h"
#include "engine/scene/component.h"

namespace engine {

// Where a new object goes: `{.Position = p, .Angle = a}` or `{.Parent = content}`. Position and angle are in the world;
// what is left out keeps the template's own local value.
struct Placement {
    std::optional<Vec2> Position{};
    std::optional<float> Angle{};
    Ref<SceneObject> Parent{};
};

// A recipe for an object tree. No hook runs while the tree is built, so a builder may set fields in any order.
class Template : public Asset {
public:
    using Builder = std::function<void(SceneObject& root)>;

    Builder Build;

    // One inert copy for inspection: it is not in the scene, and gets no hooks.
    SceneObject& Prototype() const;
    // The prototype's root component of that class.
    template <typename T>
    Ref<T> Get() const {
        return Prototype().Get<T>();
    }

    // Builds the tree, places it, names it with "(Clone)", then runs the creation hooks in hierarchy order.
    // A live `model` hands its name and local poses to the copy.
    SceneObject& Instantiate(const Placement& placement = {}, const SceneObject* model = nullptr) const;

private:
    SceneObject& BuildDormant(bool isPrototype) const;

    mutable Ref<SceneObject> _prototype;
};

// Puts a template among the Resources.
void DefineTemplate(std::string_view path, Template::Builder build);

// Copies a template's prototype, or a live object that was made from a template. Throws for any other object.
SceneObject& Instantiate(const SceneObject& model, const Placement& placement = {});

// The same for the object of a root component; gives that component of the copy.
template <std::derived_from<Component> T>
Ref<T> Instantiate(Ref<T> model, const Placement& placement = {}) {
    return Instantiate(model->Object(), placement).template Get<T>();
}

}  // namespace engine
