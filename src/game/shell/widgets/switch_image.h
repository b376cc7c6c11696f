#pragma once

#include <vector>

#include "engine/ui/graphic.h"
#include "game/prelude.h"

// Cycles an image through a list of sprites.
class SwitchImage : public Component {
public:
    std::vector<Ref<engine::Sprite>> _sprites;
    // Its own when not set.
    Ref<ui::Image> _targetImage;
    int _currentIndex = 0;

    void Switch();

    void OnValidate() override;

protected:
    void OnCreate() override { OnValidate(); }
};
