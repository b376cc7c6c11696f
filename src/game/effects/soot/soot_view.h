#pragma once

#include "game/prelude.h"

// The trigger of an explosion that leaves soot on the room.
class SootView : public Component {
public:
    void UpdateBomb(Vec2 position, float explosionRadius);
};
