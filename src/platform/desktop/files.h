#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace platform {

// Whatever ends the process or the power, the file holds either all of its old content or all of the new. Makes the
// folder when it is missing. Waits for the disk, so it is not for the main thread.
std::error_code ReplaceFile(const std::filesystem::path& file, std::string_view content);

}  // namespace platform
