#include "platform/desktop.h"

#include <cstdlib>

#include "platform/desktop/desktop_device.h"
#include "platform/desktop/file_preferences.h"
#include "platform/service.h"

namespace platform {
namespace {

constexpr std::string_view kGameFolder = "quorb-vintle";

std::filesystem::path PathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

}  // namespace

std::filesystem::path DefaultDataDir() {
    if (const auto data = PathFromEnvironment("XDG_DATA_HOME"); data.is_absolute()) return data / kGameFolder;
    if (const auto home = PathFromEnvironment("HOME"); !home.empty()) return home / ".local/share" / kGameFolder;
    return {};
}

void InstallDesktop(const DesktopOptions& options) {
    if (!options.IsVirtual) Install<HostDevice, DesktopDevice>();
    Device().Network = options.Network;
    if (!options.DataDir.empty()) Install<PreferenceStore, FilePreferences>(options.DataDir / "preferences.json");
}

}  // namespace platform
