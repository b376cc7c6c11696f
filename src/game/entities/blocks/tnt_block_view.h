#pragma once

#include "game/prelude.h"

// Marks a TNT block. Once it is lit, it shows no blood and slips out of the player's grip.
class TntBlockView : public Component {
public:
    void Activate() { _isActivate = true; }

    void OnCreate() override;

private:
    void OnFrame() override;

    bool _isActivate = false;
};
