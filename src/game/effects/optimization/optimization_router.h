#pragma once

#include "game/shell/router.h"

// The caps need no wiring: OptimizationController finds what it needs.
class OptimizationRouter : public IRouter {
public:
    void Init() override {}
};
