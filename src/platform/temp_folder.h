#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

// An empty folder that goes away with its content.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(std::string_view name) const { return _path / name; }
    // Makes the folders on the way too.
    void Write(std::string_view name, std::string_view content) const;

private:
    std::filesystem::path _path;
};

}  // namespace platform
