#pragma once

#include "game/prelude.h"

// A blast: a growing circle that damages and pushes each entity it reaches, once.
class Boom : public Component {
public:
    // How many blocks it has burst so far.
    float BoomIndex = 0.0f;

    void Increase() { BoomIndex += 1.0f; }
};
