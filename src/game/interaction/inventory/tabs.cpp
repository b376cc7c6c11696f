/*
 * Finds a tab's row container by name, returns its scroll view to the start on enabling, and sets
 * the alpha of a scroll handle and its scrollbar together.
 */
#include "game/interaction/inventory/tabs.h"

#include "engine/ui/ui.h"

SceneObject& TabView::GetPoint() const {
    for (const Ref<SceneObject>& object : Object().Subtree(Inactive::Skip)) {
        if (object->Name == "Content") return *object;
    }
    return Object();
}

void TabView::OnEnable() {
    if (const auto scrollView = GetInChildren<ui::ScrollView>()) scrollView->ScrollToStart();
}

void SliderHandler::OnCreate() {
    _canvasGroup = Object().GetOrAdd<ui::CanvasGroup>();
    _canvasGroup->BlocksPointers = false;
}

void SliderHandler::SetAlpha(float alpha) {
    // Climbs from the handle itself to the nearest match and keeps it for later calls.
    for (Ref<SceneObject> at = Object(); at && !_scrollbarGroup; at = at->Parent()) {
        if (at->Name == "Scrollbar" && at->Get<ui::Scrollbar>()) _scrollbarGroup = at->GetOrAdd<ui::CanvasGroup>();
    }
    if (_canvasGroup) _canvasGroup->Alpha = alpha;
    if (_scrollbarGroup) _scrollbarGroup->Alpha = alpha;
}
