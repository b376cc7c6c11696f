/*
 * Keeps a window open until both a frame count and a span of real time have passed, then runs the
 * queued actions in order.
 */
#include "game/shell/loop/warm_start_controller.h"

void WarmStartController::RunAfterWarmEnd(std::function<void()> action) {
    if (!action) return;
    if (Instance()) {
        Instance()->EnqueueAfterWarm(std::move(action));
    } else {
        action();
    }
}

void WarmStartController::BeginWarm(int frames, float seconds) {
    _isWarmingUp = true;
    // With 2 frames and 0.35 seconds from frame 100 at 8.0 seconds, the window closes at the first
    // step that has reached both frame 102 and 8.35 seconds.
    _warmUntilFrame = Time::Frame() + std::max(frames, 0);
    _warmUntilTime = Time::Real() + std::max(seconds, 0.0f);
}

void WarmStartController::OnPause(bool paused) {
    if (!paused) BeginWarm(resumeWarmFrames, resumeWarmSeconds);
}

void WarmStartController::OnFrame() {
    if (!_isWarmingUp || Time::Frame() < _warmUntilFrame || Time::Real() < _warmUntilTime) return;
    // Cleared before the flush, so that work an action defers runs at once.
    _isWarmingUp = false;
    FlushAfterWarmActions();
}

void WarmStartController::EnqueueAfterWarm(std::function<void()> action) {
    if (_isWarmingUp) {
        _afterWarmActions.push_back(std::move(action));
    } else {
        action();
    }
}

void WarmStartController::FlushAfterWarmActions() {
    // By index and on a copy: an action may open a new window and queue another.
    for (std::size_t i = 0; i < _afterWarmActions.size(); ++i) {  // NOLINT(modernize-loop-convert)
        const std::function<void()> action = _afterWarmActions[i];
        action();
    }
    _afterWarmActions.clear();
}
