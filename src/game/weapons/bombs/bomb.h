#pragma once

#include "game/prelude.h"

// Makes an item or a block explode, after its fuse or at once. It explodes only once.
class Bomb : public Component {
public:
    Event<Ref<Bomb>> OnExploded;

    // Lights the fuse.
    void Activate();
    void ExplodeImmediate();
};
