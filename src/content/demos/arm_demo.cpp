/*
 * Builds a scene with a segmented arm that reaches for the held pointer, and two sliders for the
 * length and number of its segments. The arm logic, its UI script and a one-shot starter share one
 * manager object. Slider changes go through the UI script, and a new count also makes the arm set
 * its segments again.
 */
#include "content/demos/demos.h"
#include "content/demos/stage.h"
#include "content/items/item_kit.h"
#include "game/characters/animation/arm/arm_logic_script.h"
#include "game/characters/animation/arm/segment_script.h"
#include "game/characters/animation/arm/update_ui.h"

namespace content {
namespace {

// Used both to define the template and to require it when the scene is built.
constexpr const char* kSegmentTemplate = "Demos/Arm Segment";
constexpr float kCameraSize = 4.5f;
constexpr Vec2 kCaptionSize{130.0f, 52.0f};
constexpr Vec2 kSliderSize{280.0f, 52.0f};

// It moves in whole steps from 1.
struct SliderKind {
    const char* caption;
    const char* slider;
    // The object's name, not its text: the label starts empty. The shown caption is the first
    // field.
    const char* label;
    float max;
    float value;
};

constexpr SliderKind kLengthSlider{"Length", "SliderArmLength", "TextLengthVal", 10, 3};
constexpr SliderKind kCountSlider{"Segments", "SliderSegmentsNum", "TextSegVal", 20, 8};

// The arm starts with its base alone; this grows it to the slider's count once that base is there.
class GrowArmAtStart : public Component {
    void OnFrame() override {
        Get<ArmLogicScript>()->SetSegments();
        // Removes this component alone; without it the segments would be set again on every frame.
        engine::DestroyComponent(*this);
    }
};

void BuildSegment(SceneObject& segment) {
    AddSpriteChild(segment, "Arm", {}, "blocks/steel", DrawOrder::kBlocks).Color = theme::kAmber;
    AddSpriteChild(segment, "Joint", {}, "furniture/cart_wheel", DrawOrder::kPieces).Object().SetLocalScale(0.7f);
    segment.Add<SegmentScript>();
}

engine::ui::Slider& AddSlider(SceneObject& row, const SliderKind& kind) {
    kit::AddLabel(row, kind.caption, kind.caption, kit::Sized(kCaptionSize));
    engine::ui::Slider& slider = kit::AddSlider(row, kind.slider, kit::Sized(kSliderSize));
    kit::AddLabel(row, kind.label, "", kit::Sized(theme::kSmallButtonSize));
    // The range comes first, so that the starting value is set within its own limits.
    slider.SetRange(1.0f, kind.max);
    slider.SetValueWithoutNotify(kind.value);
    // Snaps a drag to 6.4 back to 6. Setting it without notice keeps this handler from calling
    // itself.
    slider.Changed.Add([&slider](float value) { slider.SetValueWithoutNotify(std::round(value)); });
    return slider;
}

void BuildSegmentArm() {
    SceneObject& manager = engine::CreateObject("GM");
    auto& arm = manager.Add<ArmLogicScript>();
    arm.prefabArmSegment = Resources::Require<engine::Template>(kSegmentTemplate);
    // The arm's own start height stands where the room demos pass the floor.
    const Stage stage("Hold anywhere, and the arm reaches for it; a right click moves the dot", arm.startPosition.y,
                      kCameraSize);
    AddSprite(engine::CreateObject("Dot"), "effects/twinkle", DrawOrder::kGuns).Color = theme::kRed;

    auto& ui = manager.Add<UpdateUI>();
    // Must sit on the manager, because it looks for the arm on its own object.
    manager.Add<GrowArmAtStart>();
    AddSlider(stage.Controls(), kLengthSlider).Changed.Add([&ui] {
        ui.ChangeLengthValueText();
        ui.SetSegmentLength();
    });
    // SetSegments comes last, once the UI script has dealt with the new count. The length slider
    // does without it.
    AddSlider(stage.Controls(), kCountSlider).Changed.Add([&ui, &arm] {
        ui.ChangeSegValText();
        ui.SetNumberOfSegmets();
        arm.SetSegments();
    });
}

}  // namespace

void DefineArmDemo() {
    engine::DefineTemplate(kSegmentTemplate, BuildSegment);
    engine::Scene::Current().Define("SegmentArm", BuildSegmentArm);
}

}  // namespace content
