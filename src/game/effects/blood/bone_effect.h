#pragma once

#include "game/prelude.h"

// Darkens a limb for a moment and lets its bone show through.
class BoneEffect : public Component {
public:
    void Play();
};
