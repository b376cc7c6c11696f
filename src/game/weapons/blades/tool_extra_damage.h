#pragma once

#include "game/prelude.h"

// The extra damage that a tool deals to its own materials.
class ToolExtraDamage : public Component {
public:
    float baseDamage = 2.0f;
};
