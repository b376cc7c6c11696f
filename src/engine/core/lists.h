#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

namespace engine {

// Removes an item that the list holds once at most, keeping the order of the others. It looks from the end, where the
// newest are: what comes and goes within a frame is found at once. False when the list does not hold it.
template <typename T>
bool EraseOnce(std::vector<T>& items, const T& item) {
    const auto found = std::find(items.rbegin(), items.rend(), item);
    if (found == items.rend()) return false;
    items.erase(std::next(found).base());
    return true;
}

}  // namespace engine
