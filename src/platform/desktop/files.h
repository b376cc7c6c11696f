#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace platform {

// Nothing unless it is a regular file that can be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

// Whatever ends the process or the power, the file holds either all of its old content or all of the new. Makes the
// folder when it is missing. Waits for the disk, so it is not for the main thread.
std::error_code ReplaceFile(const std::filesystem::path& file, std::string_view content);

}  // namespace platform
