#pragma once

#include <optional>
#include <string>

namespace engine {

// The text of the first AssetError that left a hook, routine or handler. Other errors spoil one call; this one means
// that the installation is damaged, so the host should say so and stop.
const std::optional<std::string>& FirstAssetFailure();

}  // namespace engine
