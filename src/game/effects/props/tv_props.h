#pragma once

#include "game/prelude.h"

// Starts the voice of a television: the first audio source at or below its object.
class TVtutorial : public Component {
public:
    void OnStart() override;
};

// Rolls the band of a worn tape over a screen, again and again.
class TVvhs : public Component {
public:
    // Left at zero, it is where the object stands.
    Vec2 startLocalPosition{};
    Vec2 endLocalPosition{};
    float duration = 1.0f;

    void OnStart() override;

private:
    void OnFrame() override;

    float _elapsed = 0.0f;
};
