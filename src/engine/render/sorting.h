#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/scene/component.h"

namespace engine {

// The coarsest step of the drawing order. Written as its name, which is checked when compiling:
// `renderer.SortingLayer = "Decal"`, `renderer.SortingLayer == "Decal"`.
class SortingLayer {
public:
    // From back to front.
    static constexpr std::array<std::string_view, 5> kNames{"Background", "Default", "Decal", "Effects", "Foreground"};

    constexpr SortingLayer() = default;
    consteval SortingLayer(const char* name)  // NOLINT(google-explicit-constructor)
        : _index(static_cast<int>(std::find(kNames.begin(), kNames.end(), name) - kNames.begin())) {
        if (Name() != name) throw "No such sorting layer";
    }

    constexpr std::string_view Name() const { return kNames.at(_index); }
    // 0 for "Default", higher in front.
    constexpr int Value() const { return _index - kDefaultIndex; }
    constexpr bool operator==(const SortingLayer&) const = default;

private:
    static constexpr int kDefaultIndex = 1;

    int _index = kDefaultIndex;
};

// Makes everything on and below its object sort as one; their own layers and orders count only among themselves.
class SortingGroup : public Component {
public:
    engine::SortingLayer SortingLayer;
    int SortingOrder = 0;
};

}  // namespace engine
