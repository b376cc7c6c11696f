#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// A number from 0 to 31 that decides what an object collides with, which queries find it and which cameras draw it.
using Layer = int;

namespace Layers {

inline constexpr int kCount = 32;
inline constexpr Layer kDefault = 0;        // "Default"
inline constexpr Layer kIgnoreRaycast = 1;  // "Ignore Raycast"
inline constexpr Layer kUi = 2;             // "UI"

// A name gets its number when it is first asked for. Throws when all 32 are taken.
Layer Named(std::string_view name);
std::string NameOf(Layer layer);

}  // namespace Layers

// A set of layers; empty by default.
struct LayerMask {
    std::uint32_t Bits = 0;

    static constexpr LayerMask All() { return {~0U}; }
    static constexpr LayerMask Of(Layer layer) { return {layer >= 0 && layer < Layers::kCount ? 1U << layer : 0U}; }
    static LayerMask Named(std::initializer_list<std::string_view> names);

    constexpr bool Contains(Layer layer) const { return (Bits & Of(layer).Bits) != 0; }
    constexpr bool IsEmpty() const { return Bits == 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {Bits | other.Bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {Bits & other.Bits}; }
    constexpr LayerMask operator~() const { return {~Bits}; }
    constexpr bool operator==(const LayerMask&) const = default;
};

}  // namespace engine
