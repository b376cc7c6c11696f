#pragma once

#include <string_view>

namespace content {

// The template that every bomb leaves behind: the blast, and what is seen and heard of it. It removes itself.
inline constexpr std::string_view kExplosion = "Effects/Explosion";

void DefineExplosion();

}  // namespace content
