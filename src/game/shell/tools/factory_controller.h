/*
 * Looks up templates by component type, and passes objects made by windows on to listeners. The
 * template list is loaded once, in the frame after the start or at the first search if that comes
 * sooner, and searches then walk it in memory. Windows make their copies with the CreatePrefab
 * family, and announcements go through the one FactoryController to either of its two events.
 */
#pragma once

#include "game/shell/router.h"
#include "game/shell/scene_singleton.h"
#include "game/shell/window.h"

// Finds templates by the component on their root, and announces the objects that are handed to it.
class FactoryController : public SceneSingleton<FactoryController> {
public:
    Event<Ref<SceneObject>> CreatedUi;
    Event<Ref<SceneObject>> CreatedGameObject;

    template <typename T>
    std::vector<Ref<T>> FindAllPrefab() {
        EnsureLoaded();
        std::vector<Ref<T>> found;
        for (const Ref<engine::Template>& prefab : _prefabs) {
            if (const Ref<T> component = prefab->Get<T>()) found.push_back(component);
        }
        return found;
    }

    // The first match in load order, or an empty Ref when no template has the component.
    template <typename T>
    Ref<T> FindPrefab() {
        const std::vector<Ref<T>> found = FindAllPrefab<T>();
        return found.empty() ? Ref<T>() : found.front();
    }

    template <typename T>
    Ref<T> FindProfile() {
        return FindPrefab<T>();
    }

    void CreateUi(Ref<SceneObject> object) const { CreatedUi.Raise(object); }
    void CreateGameObject(Ref<SceneObject> object) const { CreatedGameObject.Raise(object); }

private:
    void OnStart() override { StartRoutine(LoadNextFrame()); }

    // Keeps the load out of the frame of the start. If a search has already loaded the templates,
    // this does nothing.
    Routine LoadNextFrame() {
        co_await engine::NextFrame();
        EnsureLoaded();
    }

    void EnsureLoaded() {
        // The flag is set before the load and is not reset, so an empty result is not loaded
        // again.
        if (!std::exchange(_loaded, true)) _prefabs = Resources::LoadAll<engine::Template>();
    }

    std::vector<Ref<engine::Template>> _prefabs;
    bool _loaded = false;
};

// A window that makes objects from templates. `isUi` matters only to the last operation.
class AbstractFactoryWindow : public AbstractWindowUi {
public:
    // The copy becomes a child of the point. No event is raised here.
    template <typename T>
    Ref<T> CreatePrefab(Ref<T> prefab, SceneObject& point, bool /*isUi*/) const {
        return engine::Instantiate(prefab, {.Parent = point});
    }

    // Takes over the point's position and angle but sets no parent, and raises no event.
    template <typename T>
    Ref<T> CreatePrefabByRotation(Ref<T> prefab, const SceneObject& point, bool /*isUi*/) const {
        return engine::Instantiate(prefab, {.Position = point.Position(), .Angle = point.Angle()});
    }

    // Makes a copy and also announces it, as a game object whatever the flag says. A position of
    // (3, 4, -1) puts it at (3, 4) with depth -1. The depth is set before the event, so listeners
    // already see it.
    template <typename T>
    Ref<T> CreatePrefab(Ref<T> prefab, Vec3 position, bool /*isUi*/) const {
        const Ref<T> copy = engine::Instantiate(prefab, {.Position = Vec2(position), .Angle = 0.0f});
        copy->Object().SetDepth(position.z);
        CreatePrefab(copy->Object(), false);
        return copy;
    }

    // Throws when there is no FactoryController, since Instance does.
    void CreatePrefab(SceneObject& object, bool isUi) const {
        const Ref<FactoryController> factory = FactoryController::Instance();
        isUi ? factory->CreateUi(object) : factory->CreateGameObject(object);
    }

protected:
    AbstractFactoryWindow() = default;
};

class FactoryRouter : public IRouter {
public:
    void Init() override {}
};
