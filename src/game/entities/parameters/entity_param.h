#pragma once

#include <string>
#include <string_view>

#include "game/prelude.h"

namespace engine {
class Sprite;
}

namespace Game::Core {

// The keys that every entity understands.
namespace ParamKey {
inline constexpr std::string_view kFreeze = "freeze";
inline constexpr std::string_view kDelete = "delete";
inline constexpr std::string_view kActivate = "activate";
inline constexpr std::string_view kFlipVertical = "flip v";
inline constexpr std::string_view kFlipHorizontal = "flip h";
inline constexpr std::string_view kNonExplosive = "non-explosive";
inline constexpr std::string_view kScale = "scale";
inline constexpr std::string_view kGravity = "gravity";
}  // namespace ParamKey

enum class EntityParamType { Button, Slider };

// One row of an entity's parameter panel.
struct EntityParam {
    std::string name;
    EntityParamType type = EntityParamType::Button;
    // A slider's minimum and maximum.
    Vec2 range{};
    float value = 0.0f;
    // A slider so marked reads its first value from the object.
    bool initializeFromObject = false;
    Ref<engine::Sprite> sprite{};

    // The usual row for one of the ParamKeys, with its icon; for any other key, a bare button.
    static EntityParam Standard(std::string_view key);
};

}  // namespace Game::Core
