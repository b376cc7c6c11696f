/*
 * Chooses the desktop implementations of the platform's services and installs them by the given
 * options. The data folder decides whether preferences and analytics go to files and whether the
 * remote configuration gets a local copy. Alarms and ads are installed in every case.
 */
#include "platform/desktop.h"

#include <cstdlib>

#include "platform/desktop/desktop_alarms.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_notifications.h"
#include "platform/desktop/file_analytics.h"
#include "platform/desktop/file_preferences.h"
#include "platform/desktop/folder_ads.h"
#include "platform/desktop/http_push.h"
#include "platform/desktop/http_remote_config.h"
#include "platform/service.h"

namespace platform {
namespace {

constexpr std::string_view kGameFolder = "quorb-vintle";

std::filesystem::path PathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    // A path cannot be built from a null pointer, so an unset variable becomes an empty path.
    return value ? value : "";
}

}  // namespace

std::filesystem::path DefaultDataDir() {
    // The XDG rules have relative paths ignored. An unset variable gives an empty path, which is
    // not absolute either.
    if (const auto data = PathFromEnvironment("XDG_DATA_HOME"); data.is_absolute()) return data / kGameFolder;
    if (const auto home = PathFromEnvironment("HOME"); !home.empty()) return home / ".local/share" / kGameFolder;
    return {};
}

void InstallDesktop(const DesktopOptions& options) {
    if (!options.IsVirtual) {
        Install<HostDevice, DesktopDevice>();
        Install<NotificationService, DesktopNotifications>();
    }
    // Must follow the installation above, or the settings would go to the device that it replaces.
    Device().Network = options.Network;
    if (!options.ConnectivityUrl.empty()) Device().ConnectivityUrl = options.ConnectivityUrl;
    Install<AlarmService, DesktopAlarms>();

    // Stays empty without a data folder, and is handed on like that.
    std::filesystem::path configCopy;
    if (!options.DataDir.empty()) {
        Install<PreferenceStore, FilePreferences>(options.DataDir / "preferences.json");
        Install<AnalyticsClient, FileAnalytics>(options.DataDir / "analytics.jsonl");
        configCopy = options.DataDir / "remote_config.json";
    }
    if (!options.ConfigUrl.empty()) Install<RemoteConfigClient, HttpRemoteConfig>(options.ConfigUrl, configCopy);
    if (!options.PushUrl.empty()) Install<PushClient, HttpPush>(options.PushUrl);
    Install<AdClient, FolderAdClient>(options.AdsDir);
}

}  // namespace platform
