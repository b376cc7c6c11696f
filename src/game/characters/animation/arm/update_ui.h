#pragma once

#include "game/prelude.h"

class ArmLogicScript;

namespace engine::ui {
class Label;
class Slider;
}  // namespace engine::ui

// Ties the two sliders of the reaching arm's scene, which it finds by name, to their labels and to the arm.
class UpdateUI : public Component {
public:
    void ChangeLengthValueText() const;
    void ChangeSegValText() const;
    // The arm grows or shrinks at its next SetSegments.
    void SetNumberOfSegmets() const;
    void SetSegmentLength() const;

    void OnCreate() override;

private:
    Ref<engine::ui::Slider> sliderArmLength;
    Ref<engine::ui::Label> textArmLegth;
    Ref<engine::ui::Slider> sliderSegmentsNum;
    Ref<engine::ui::Label> textSegVal;
    Ref<ArmLogicScript> armLogicScript;
};
