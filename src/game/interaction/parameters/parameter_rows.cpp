/*
 * Shows one parameter in each row and passes the player's input to the EntityParameters behind it.
 * The creator fills in the fields before OnStart shows them; later a button presses its parameter
 * by name, and a slider sets a rounded value and shows the one that was applied.
 */
#include "game/interaction/parameters/parameter_rows.h"

#include "engine/render/sprite.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/constructions/blocks/block_view.h"
#include "game/entities/blocks/block_hierarchy.h"
#include "game/entities/parameters/entity_parameters.h"
#include "game/interaction/items/describe.h"

using namespace Game::Core;

namespace {

// The one icon that is wider than it is tall.
constexpr std::string_view kWideIconName = "explosion-defense-icon";
constexpr Vec2 kWideIconSize{173.07f, 115.38f};
constexpr Vec2 kWideIconPosition{-30.5f, 0.0f};

}  // namespace

void ParameterRow::OnStart() {
    nameText->SetText(parameterName);
    image->Sprite = sprite;
    image->SetEnabled(sprite != nullptr);
}

void ParameterButton::OnStart() {
    ParameterRow::OnStart();
    if (!sprite || sprite->Name != kWideIconName) return;
    image->Box().SetSize(kWideIconSize);
    image->Box().AnchoredPosition = kWideIconPosition;
}

void ParameterButton::OnClick() {
    Log::Error("ENTITY PARAMETS {} {}", Describe(entityParameters), parameterName);
    if (!entityParameters) return;
    // For the root of a figure the delete press is dropped, while its other buttons still work.
    if (parameterName == ParamKey::kDelete && IsFigureRoot(entityParameters->Object())) return;
    entityParameters->Press(parameterName);
}

void ParameterSlider::OnStart() {
    ParameterRow::OnStart();
    slider->SetRange(minValue, maxValue);
    Show(value);
}

void ParameterSlider::Slider(float v) {
    if (!entityParameters) return;
    const Ref<BlockView> block = entityParameters->GetInParent<BlockView>();
    // The block's parameters replace the row's own for good, so later changes go to the block too.
    if (block && block->Get<EntityParameters>()) entityParameters = block->Get<EntityParameters>();

    float applied = 0.0f;
    entityParameters->Set(parameterName, RoundToStep(v), applied);
    Show(applied);
}

void ParameterSlider::Show(float shown) {
    // Not notifying keeps a value shown by code from counting as a new change.
    slider->SetValueWithoutNotify(RoundToStep(shown));
    // Adding zero takes the sign off a negative zero.
    valueText->SetText(fmt::format("{:.1f}", slider->Value() + 0.0f));
}
