/*
 * Drives UpdateActions from a routine that the UpdateController hosts and its time events stop and
 * restart.
 */
#include "game/shell/loop/update_router.h"

#include "game/shell/loop/update_controller.h"

namespace {

Routine UpdateForever() {
    while (true) {
        UpdateController::Instance()->UpdateActions();
        co_await engine::NextFrame();
    }
}

}  // namespace

void UpdateRouter::Init() {
    OnContinueMovingTime();
    UpdateController::Instance()->ContinueMovingTime.Add(this, &UpdateRouter::OnContinueMovingTime);
    UpdateController::Instance()->StoppedTime.Add(this, &UpdateRouter::OnStopTime);
}

void UpdateRouter::OnContinueMovingTime() {
    // ContinueTime may come twice without a stop between, so the current loop ends first.
    _loop.Stop();
    _loop = UpdateController::Instance()->StartRoutine(UpdateForever());
}
