/*
 * Builds object trees from templates, and copies objects by building them anew. BuildDormant runs
 * the builder under a dormant root, so that nothing in the tree becomes active; Instantiate then
 * names, parents and places the tree before RefreshActivity wakes it. Prototype keeps one tree
 * that stays inert.
 */
#include "engine/scene/template.h"

#include "engine/scene/scene.h"

namespace engine {
namespace {

// Counts the builders on the stack, so that templates that need one another give an error and not an overflow.
class BuildScope {
public:
    explicit BuildScope(const Template& built) {
        // Throws before counting, because a constructor that throws gets no destructor call to
        // count down again. 32 nested builds pass; the next one throws.
        if (_depth == kMaxDepth) throw std::logic_error("The template \"" + built.Name + "\" is built from itself");
        ++_depth;
    }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
    ~BuildScope() { --_depth; }

private:
    static constexpr int kMaxDepth = 32;

    struct Depth {
        int value = 0;
    };

    int& _depth = State<Depth>().value;
};

// Children are paired by name, in order: the model may have lost or gained some since it was made.
void CopyPoses(const SceneObject& model, SceneObject& copy) {
    copy.SetLocalPose(model.LocalPosition(), model.LocalAngle(), model.LocalScale());
    copy.SetLocalDepth(model.LocalDepth());
    std::vector<Ref<SceneObject>> unpaired = model.Children();
    for (const Ref<SceneObject>& child : copy.Children()) {
        const auto twin = std::ranges::find_if(unpaired, [&](const auto& other) { return other->Name == child->Name; });
        if (twin == unpaired.end()) continue;
        CopyPoses(**twin, *child);
        // A paired twin is used up, so the second of two children named alike gets the pose of the
        // model's second.
        unpaired.erase(twin);
    }
}

}  // namespace

SceneObject& Template::BuildDormant(bool isPrototype) const {
    const BuildScope scope(*this);
    Scene& scene = Scene::Current();
    SceneObject& root = scene.Allocate(Name);
    root._isDormant = true;
    root._isPrototype = isPrototype;
    root._origin = this;
    // Comes after _isPrototype is set, since Siblings uses that flag to choose between the
    // prototypes and the roots.
    root.Link(nullptr);
    try {
        Build(root);
    } catch (...) {
        scene.DestroyNow(root);
        throw;
    }
    return root;
}

SceneObject& Template::Prototype() const {
    if (!_prototype) _prototype = BuildDormant(true);
    return *_prototype;
}

SceneObject& Template::Instantiate(const Placement& placement, const SceneObject* model) const {
    // A copy that goes under a prototype must be one too, or SetParent would refuse it.
    SceneObject& root = BuildDormant(placement.Parent && placement.Parent->IsPrototype());
    if (model) CopyPoses(*model, root);
    root.Name = (model ? model->Name : root.Name) + "(Clone)";
    root.SetParent(placement.Parent, Keep::LocalPose);
    // Read after SetParent, so a value left out is the local one seen from the new parent. SetPose
    // finds it equal and keeps the local value untouched.
    root.SetPose(placement.Position.value_or(root.Position()), placement.Angle.value_or(root.Angle()));
    root._isDormant = Scene::Current()._isBuilding && !root._parent;
    root.RefreshActivity();
    return root;
}

void DefineTemplate(std::string_view path, Template::Builder build) {
    Resources::Define<Template>(path, [build = std::move(build)](Template& defined) { defined.Build = build; });
}

SceneObject& Instantiate(const SceneObject& model, const Placement& placement) {
    if (!model.Origin()) throw std::invalid_argument("\"" + model.Name + "\" was not made from a template");
    // A live model passes on its name and poses only; its components come fresh from the builder.
    return model.Origin()->Instantiate(placement, model.IsPrototype() ? nullptr : &model);
}

}  // namespace engine
