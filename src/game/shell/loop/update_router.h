#pragma once

#include "game/shell/router.h"
#include "game/shell/window.h"

// Keeps the per-frame actions running through a warm-up, while the UpdateController's own step holds back.
class UpdateRouter : public IRouter {
public:
    void Init() override;
    void Exit() override { OnStopTime(); }

private:
    void OnContinueMovingTime();
    void OnStopTime() { _loop.Stop(); }

    engine::RoutineHandle _loop;
};

class UpdateWindow : public AbstractWindowUi {};
