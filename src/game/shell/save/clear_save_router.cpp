/*
 * Finds the button by its name and counts quick clicks on it; the third deletes the preferences.
 */
#include "game/shell/save/clear_save_router.h"

#include "platform/preferences.h"

namespace {

constexpr int kClicksToReset = 3;

}  // namespace

void ClearSaveRouter::Init() {
    for (const Ref<engine::ui::Button>& candidate : engine::FindAll<engine::ui::Button>()) {
        if (candidate->Name() != "Life Tab Button") continue;
        button = candidate;
        button->Clicked.Add(this, &ClearSaveRouter::OnButtonClick);
        return;
    }
}

void ClearSaveRouter::Exit() {
    if (button) button->Clicked.Remove(this, &ClearSaveRouter::OnButtonClick);
}

void ClearSaveRouter::OnButtonClick() {
    // The gap runs from the previous click, not the first: clicks at 10.0, 11.4 and 12.8 seconds
    // make three.
    const bool isQuick = Time::Now() - lastClickTime <= clickTimeWindow;
    lastClickTime = Time::Now();
    clickCount = isQuick ? clickCount + 1 : 1;
    if (clickCount < kClicksToReset) {
        button->StartRoutine(ResetClickCountAfterDelay());
        return;
    }
    clickCount = 0;
    OnTripleClick();
}

void ClearSaveRouter::OnTripleClick() {
    platform::Preferences().DeleteAll();
    Log::Info("Save data cleared after triple click!");
}

Routine ClearSaveRouter::ResetClickCountAfterDelay() {
    co_await engine::Seconds(clickTimeWindow);
    // A newer click has moved lastClickTime, so the routine of an older one finds a shorter gap
    // and leaves the count alone.
    if (Time::Now() - lastClickTime >= clickTimeWindow) clickCount = 0;
}
