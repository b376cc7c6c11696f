#pragma once

#include "game/shell/scene_singleton.h"

// Hosts the routines of plain objects, such as routers and the war rules.
class CoroutineController : public SceneSingleton<CoroutineController> {
public:
    engine::RoutineHandle RunCoroutine(Routine coroutine) { return StartRoutine(std::move(coroutine)); }
};
