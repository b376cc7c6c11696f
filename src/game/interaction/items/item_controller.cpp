/*
 * Keeps the spawned views in a flat list and raises the events around each change. A removal
 * blanks its entry and stores the index, so the other entries keep their places, and the next
 * addition fills the index stored last.
 */
#include "game/interaction/items/item_controller.h"

#include "game/interaction/items/describe.h"
#include "game/interaction/library/library_item.h"
#include "game/services/analytics/analytics_events_controller.h"

void ItemController::Add(Ref<BaseLibraryItem> info, Ref<BaseItemView> view) {
    if (_vacancies.empty()) {
        // Erasing shifts later entries and would spoil stored indices, so it happens only while
        // none are stored.
        ForgetDestroyed();
        _viewsByInfos.push_back({view, info});
    } else {
        _viewsByInfos[_vacancies.back()] = {view, info};
        _vacancies.pop_back();
    }
    Added.Raise(view);

    const auto analytics = Game::Analytics::AnalyticsEventsController::Instance();
    if (analytics && info) analytics->TrackItemSpawned(info->Type(), info->Name);
}

void ItemController::Remove(Ref<BaseItemView> view) {
    Log::Error("REMOVED , , , {}", Describe(view));
    if (view) {
        const std::string name = view->Name();
        BeforeRemoved.Raise(view);
        // An unregistered view is not found and frees no place, but its name is still recorded
        // below.
        Vacate(std::ranges::find(_viewsByInfos, view, &Entry::view));
        _namesToRemove.push_back(name);
        _removedNames.insert(name);
    }
    Removed.Raise(view);
}

void ItemController::Remove(Ref<Game::Core::PhysicalEntity2D> entity) {
    BeforeRemovedEntity.Raise(entity);
    RemovedEntity.Raise(entity);
}

Routine ItemController::Cooldown(Ref<BaseItemView> view) {
    Added.Raise(view);
    co_await engine::NextFrame();
}

void ItemController::CleanUp() {
    // A vacated entry was never set, which tells it from a destroyed view; otherwise its index
    // would be stored twice.
    Vacate(std::ranges::find_if(_viewsByInfos, [](const Entry& entry) { return entry.view.WasSet() && !entry.view; }));
}

// Clearing the room leaves its entries behind, and every query would walk them for good. There must be no vacancies.
void ItemController::ForgetDestroyed() {
    std::erase_if(_viewsByInfos, [](const Entry& entry) { return !entry.view; });
}

void ItemController::Vacate(std::vector<Entry>::iterator entry) {
    if (entry == _viewsByInfos.end()) return;
    *entry = {};
    // After removing 2 and then 5, the next addition takes 5 and the one after it 2.
    _vacancies.push_back(entry - _viewsByInfos.begin());
}
