#pragma once

#include "game/prelude.h"

// Wires one feature into the scene. The entry point makes the routers and starts them in order. A router can own event
// listeners and routines: they end with it.
class IRouter : public engine::Tracked {
public:
    virtual void Init() = 0;
    // Also runs on a router whose Init never did.
    virtual void Exit() {}
};
