/*
 * Makes a uniquely named folder in the system's temporary directory.
 */
#include "platform/temp_folder.h"

#include <cstdlib>
#include <fstream>

namespace platform {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "quorb-vintle-XXXXXX";
    // Fills in the X's in place, so pattern then holds the real path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder");
    _path = pattern;
}

TempFolder::~TempFolder() {
    // Taking an error code keeps remove_all from throwing its filesystem errors out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

void TempFolder::Write(std::string_view name, std::string_view content) const {
    std::filesystem::create_directories((_path / name).parent_path());
    std::ofstream(_path / name, std::ios::binary) << content;
}

}  // namespace platform
