#pragma once

#include "game/prelude.h"

// Sits on every copy of an item, and hides the blood decals on it that are bound to no mask.
class DublicatedCharacterView : public Component {
private:
    void OnFrame() override;
};
