#pragma once

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "game/entities/core/base_item_view.h"
#include "game/interaction/tools/grabbed.h"
#include "game/shell/scene_singleton.h"

class BaseLibraryItem;

// The registry of spawned items, whose events tell every feature what comes and goes. It also holds the tool modes.
class ItemController : public SceneSingleton<ItemController> {
public:
    Event<Ref<BaseItemView>> Added;
    // The view is still registered, and its object is still there.
    Event<Ref<BaseItemView>> BeforeRemoved;
    // Also raised for a view that is missing or already destroyed.
    Event<Ref<BaseItemView>> Removed;
    // For a body without a view of its own, such as a limb. The entity may be missing.
    Event<Ref<Game::Core::PhysicalEntity2D>> BeforeRemovedEntity;
    Event<Ref<Game::Core::PhysicalEntity2D>> RemovedEntity;

    // Empty in a scene without a registry.
    static Ref<ItemController> Instance() { return TryInstance(); }

    void Add(Ref<BaseLibraryItem> info, Ref<BaseItemView> view);
    // These only announce the removal; DestroyController also destroys the object.
    void Remove(Ref<BaseItemView> view);
    void Remove(Ref<Game::Core::PhysicalEntity2D> entity);

    // The live views in order of registration, except that a new one takes the place of the one removed last.
    std::vector<Ref<BaseItemView>> Views() const { return GetViewsBy<BaseItemView>(); }
    template <typename T>
    std::vector<Ref<T>> GetViewsBy() const {
        std::vector<Ref<T>> views;
        views.reserve(_viewsByInfos.size());
        for (const Entry& entry : _viewsByInfos) {
            if (const Ref<T> view = entry.view.As<T>()) views.push_back(view);
        }
        return views;
    }

    // The object name of every view removed so far, and the quick way to ask for one.
    const std::vector<std::string>& NamesToRemove() const { return _namesToRemove; }
    bool WasRemoved(const std::string& objectName) const { return _removedNames.contains(objectName); }

    // Both are empty until ToolUiRouter has started.
    const std::vector<std::shared_ptr<IGrabbed>>& Grabbeds() const { return _grabbeds; }
    Ref<IGrabbed> Grabbed() const { return _grabbed; }
    template <typename T>
    Ref<T> GetGrabbed() const {
        for (const std::shared_ptr<IGrabbed>& tool : _grabbeds) {
            if (T* found = dynamic_cast<T*>(tool.get())) return found;
        }
        return {};
    }
    void InitGrabbeds(std::vector<std::shared_ptr<IGrabbed>> grabbeds) { _grabbeds = std::move(grabbeds); }
    void UpdateGrabbed(Ref<IGrabbed> grabbed) { _grabbed = grabbed; }

    // Announces a view once more, and ends a frame later.
    Routine Cooldown(Ref<BaseItemView> view);
    // Drops the first entry whose view was destroyed, without events.
    void CleanUp();

private:
    struct Entry {
        Ref<BaseItemView> view;
        Ref<BaseLibraryItem> info;
    };

    void ForgetDestroyed();
    void Vacate(std::vector<Entry>::iterator entry);

    std::vector<Entry> _viewsByInfos;
    // The places of removed entries, the latest last.
    std::vector<std::size_t> _vacancies;
    std::vector<std::string> _namesToRemove;
    std::unordered_set<std::string> _removedNames;
    std::vector<std::shared_ptr<IGrabbed>> _grabbeds;
    Ref<IGrabbed> _grabbed;
};
