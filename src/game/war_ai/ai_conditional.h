#pragma once

#include <vector>

#include "game/prelude.h"

class CharacterView;

using CharacterList = std::vector<Ref<CharacterView>>;

// One rule of the war AI. It subscribes to what it needs when it is made, and is updated once a frame.
class IAiConditional : public engine::Tracked {
public:
    virtual void Update() = 0;
};
