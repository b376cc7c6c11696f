#include "engine/core/ref.h"

#include <algorithm>
#include <string_view>

#include <fmt/core.h>

namespace engine {
namespace {

constinit std::vector<std::uint32_t> freeSlots;
constinit std::uint32_t lastSerial = 0;

}  // namespace

constinit std::vector<std::uint32_t> detail::liveSerials;

void detail::ThrowMissingReference(bool wasSet, const char* where) {
    // The compiler's name for the function ends in "T = Type]", which works for incomplete types too.
    std::string_view type = where;
    type.remove_prefix(type.rfind("= ") + 2);
    type.remove_suffix(1);
    throw MissingReference(fmt::format("The {} {}", type, wasSet ? "has been destroyed" : "is missing"));
}

Tracked::Tracked() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(detail::liveSerials.size()));
        detail::liveSerials.push_back(0);
    }
    _handle = {freeSlots.back(), ++lastSerial};
    freeSlots.pop_back();
    detail::liveSerials[_handle.slot] = _handle.serial;
}

Tracked::~Tracked() { Retire(); }

void Tracked::Retire() {
    if (IsDestroyed()) return;
    detail::liveSerials[_handle.slot] = 0;
    freeSlots.push_back(_handle.slot);
    // Slots are hashes. Dealing them afresh once nothing is left makes a second run in one process equal the first.
    if (freeSlots.size() == detail::liveSerials.size()) std::ranges::sort(freeSlots, std::greater{});
}

}  // namespace engine
