/*
 * Copies slider values to their labels and to the arm. Labels and arm are updated by separate
 * methods, so a slider change needs both calls to stay in step.
 */
#include "game/characters/animation/arm/update_ui.h"

#include "engine/ui/ui.h"
#include "game/characters/animation/arm/arm_logic_script.h"

namespace {

constexpr float kLengthPerSliderUnit = 0.3f;

}  // namespace

void UpdateUI::ChangeLengthValueText() const { textArmLegth->SetText(fmt::format("{}", sliderArmLength->Value())); }

void UpdateUI::ChangeSegValText() const { textSegVal->SetText(fmt::format("{}", sliderSegmentsNum->Value())); }

// The cast drops any fraction, so 3.7 gives 3 segments.
void UpdateUI::SetNumberOfSegmets() const {
    armLogicScript->numberOfSegments = static_cast<int>(sliderSegmentsNum->Value());
}

void UpdateUI::SetSegmentLength() const {
    // A slider value of 5 gives a length of 1.5. The length is stored first because the segments
    // read it back from the arm.
    armLogicScript->armLength = sliderArmLength->Value() * kLengthPerSliderUnit;
    armLogicScript->SetNewArmLenghts();
}

void UpdateUI::OnCreate() {
    sliderArmLength = engine::FindObject("SliderArmLength")->Get<engine::ui::Slider>();
    textArmLegth = engine::FindObject("TextLengthVal")->Get<engine::ui::Label>();
    sliderSegmentsNum = engine::FindObject("SliderSegmentsNum")->Get<engine::ui::Slider>();
    textSegVal = engine::FindObject("TextSegVal")->Get<engine::ui::Label>();
    armLogicScript = ArmLogicScript::FindInScene();

    // The sliders' initial values are applied once all the references above are set. If the arm
    // has no segments yet, the length is merely stored, and new segments take it on creation.
    ChangeLengthValueText();
    ChangeSegValText();
    SetNumberOfSegmets();
    SetSegmentLength();
}
