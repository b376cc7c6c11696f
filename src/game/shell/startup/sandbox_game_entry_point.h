#pragma once

#include "game/shell/startup/abstract_game_entry_point.h"

// The game scene's entry point: the one place where routers are made and their order is decided.
class SandboxGameEntryPoint : public AbstractGameEntryPoint {
public:
    RouterList Routers() override;
};
