/*
 * Raises the actions for two callers, its own frame step and the UpdateRouter's routine; the
 * recorded frame number lets the first one through.
 */
#include "game/shell/loop/update_controller.h"

#include "game/shell/loop/warm_start_controller.h"

void UpdateController::UpdateActions() {
    if (std::exchange(_lastUpdateFrame, Time::Frame()) != Time::Frame()) _actions.Raise();
}

void UpdateController::StopTime() {
    _isStopped = true;
    StoppedTime.Raise();
}

void UpdateController::ContinueTime() {
    _isStopped = false;
    ContinueMovingTime.Raise();
}

void UpdateController::OnFrame() {
    if (!_isStopped && !WarmStartController::IsWarmingUp()) UpdateActions();
}
