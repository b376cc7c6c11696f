/*
 * Turns layer names into small numbers and back through one list in shared state, where a name's
 * position is its number. Asking for an unseen name claims the next number, so building a mask can
 * register layers too.
 */
#include "engine/scene/layers.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/core/state.h"

namespace engine {
namespace {

struct LayerNames {
    std::vector<std::string> names{"Default", "Ignore Raycast", "UI"};
};

}  // namespace

Layer Layers::Named(std::string_view name) {
    auto& names = State<LayerNames>().names;
    // A miss yields the list's size, which is the number a new name will get: 3 while only the
    // built-in three exist.
    const auto layer = static_cast<Layer>(std::ranges::find(names, name) - names.begin());
    if (layer == kCount) throw std::length_error("No layer is left for \"" + std::string(name) + "\"");
    if (layer == std::ssize(names)) names.emplace_back(name);
    return layer;
}

std::string Layers::NameOf(Layer layer) {
    const auto& names = State<LayerNames>().names;
    return layer >= 0 && layer < std::ssize(names) ? names[layer] : std::string();
}

LayerMask LayerMask::Named(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) mask = mask | Of(Layers::Named(name));
    return mask;
}

}  // namespace engine
