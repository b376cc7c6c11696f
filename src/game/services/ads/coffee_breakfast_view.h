#pragma once

#include "game/prelude.h"

// The overlay that stops the game and counts down before a timed ad.
class CoffeeBreakfastView : public Component {
public:
    Event<> OnCountdownComplete;
    Event<> OnDisappear;

    void Appear();
};
