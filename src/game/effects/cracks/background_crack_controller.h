#pragma once

#include "game/prelude.h"

// Cracks the room's backdrop, stage by stage, as the damage of blasts adds up.
class BackgroundCrackController : public Component {
public:
    void AddDamage(float damage);
};
