#pragma once

#include <string>

#include "game/prelude.h"

namespace engine {
class Sprite;
}

namespace engine::ui {
class Image;
class Label;
class Slider;
}  // namespace engine::ui

namespace Game::Core {
class EntityParameters;
}

// A row of the parameter panel. The panel fills in the entry, and the row shows it from its first frame.
class ParameterRow : public Component {
public:
    std::string parameterName;
    Ref<engine::Sprite> sprite;
    Ref<Game::Core::EntityParameters> entityParameters;

    Ref<ui::Label> nameText;
    Ref<ui::Image> image;

    void OnStart() override;
};

class ParameterButton : public ParameterRow {
public:
    void OnClick();

    void OnStart() override;
};

class ParameterSlider : public ParameterRow {
public:
    float value = 0.0f;
    float minValue = 0.0f;
    float maxValue = 0.0f;
    float stepSize = 0.1f;

    Ref<ui::Label> valueText;
    Ref<ui::Slider> slider;

    // The player has moved the handle.
    void Slider(float v);
    float RoundToStep(float input) const { return engine::SnapToGrid(input, stepSize); }

    void OnStart() override;

private:
    void Show(float shown);
};
