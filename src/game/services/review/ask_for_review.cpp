/*
 * Waits in a routine for the first-prompt delay, then tries until a view turns up; the stored flag
 * ends the tries and keeps later runs from starting them.
 */
#include "game/services/review/ask_for_review.h"

#include "platform/device.h"
#include "platform/preferences.h"

namespace {

bool WasShown() { return platform::Preferences().GetInt(AskForReviewWindow::ReviewShownKey) != 0; }

}  // namespace

bool AskForReviewWindow::TryShowPanel() {
    const auto view = engine::Find<AskForReviewView>();
    if (!view) return false;
    (view->panel ? *view->panel : view->Object()).SetActive(true);
    platform::Preferences().SetInt(ReviewShownKey, 1);
    platform::Preferences().Save();
    return true;
}

void AskForReviewWindow::OnStart() {
    if (!WasShown()) _routine = StartRoutine(Prompt());
}

Routine AskForReviewWindow::Prompt() {
    if (_delaySeconds > 0.0f) co_await engine::RealSeconds(_delaySeconds);
    // The flag is read on each pass, as TryShowPanel is public and may have been called during the
    // wait. An interval of zero or less allows one try.
    while (!WasShown() && !TryShowPanel() && _retryIntervalSeconds > 0.0f) {
        co_await engine::RealSeconds(_retryIntervalSeconds);
    }
}

void WriteReview::ShowReview() const {
    if (_fallbackToStorePage) OpenStorePage();
}

void WriteReview::OpenStorePage() const {
    if (!_androidAppId.empty()) platform::Device().OpenLink("market://details?id=" + _androidAppId);
}
