#pragma once

#include "game/effects/optimization/optimization_controller.h"

// A loose piece of a character, counted against the cap on organs.
class Organ : public Component {
public:
    void OnCreate() override { OptimizationController::RegisterOrgan(this); }
    void OnDestroy() override { OptimizationController::UnregisterOrgan(this); }
};
