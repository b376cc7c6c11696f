#pragma once

#include <string_view>

namespace platform {

// Whether the client of an outside service has what it needs in order to work.
enum class DependencyStatus { Available, Unavailable };

constexpr std::string_view NameOf(DependencyStatus status) {
    return status == DependencyStatus::Available ? "Available" : "Unavailable";
}

}  // namespace platform
