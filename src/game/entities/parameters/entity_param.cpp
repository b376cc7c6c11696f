/*
 * Turns a parameter key into a ready panel row by way of one constant table. The range in the
 * table alone decides whether a row becomes a button or a slider, and the icon is loaded when the
 * row is built.
 */
#include "game/entities/parameters/entity_param.h"

#include "engine/render/sprite.h"

namespace Game::Core {
namespace {

struct StandardRow {
    std::string_view key;
    const char* name;
    const char* icon;
    // Empty for a button.
    Vec2 range{};
};

constexpr StandardRow kStandardRows[] = {
    {ParamKey::kFreeze, "freeze", "IconsEntityParameters/freeze-icon"},
    {ParamKey::kScale, "scale", "IconsEntityParameters/scale-icon", {0.5f, 5.0f}},
    {ParamKey::kGravity, "gravity", "IconsEntityParameters/gravity-icon", {-2.0f, 2.0f}},
    {ParamKey::kFlipVertical, "flip V", "IconsEntityParameters/flip-vertical-icon"},
    {ParamKey::kFlipHorizontal, "flip H", "IconsEntityParameters/flip-horizontal-icon"},
    {ParamKey::kNonExplosive, "non-explosive", "IconsEntityParameters/explosion-defense-icon"},
    {ParamKey::kDelete, "delete", "IconsEntityParameters/delete-icon"},
    {ParamKey::kActivate, "activate", "IconsEntityParameters/activate-icon"},
};

}  // namespace

EntityParam EntityParam::Standard(std::string_view key) {
    // The match is exact: "flip v" is found, but the displayed name "flip V" has to be lowered
    // first.
    const auto* row = std::ranges::find(kStandardRows, key, &StandardRow::key);
    if (row == std::end(kStandardRows)) return {.name = std::string(key)};

    // A range left at zero makes a button. Scale, with {0.5, 5}, becomes a slider that shows 1
    // until the object's own value is read.
    const bool isSlider = row->range != Vec2();
    return {.name = row->name,
            .type = isSlider ? EntityParamType::Slider : EntityParamType::Button,
            .range = row->range,
            .value = isSlider ? 1.0f : 0.0f,
            .initializeFromObject = isSlider,
            .sprite = Resources::Load<engine::Sprite>(row->icon)};
}

}  // namespace Game::Core
