#pragma once

#include <filesystem>
#include <string>

#include "platform/device.h"

namespace platform {

// How the services work on a desktop. One whose address or folder is empty is switched off.
struct DesktopOptions {
    // Holds the preferences, the last good remote configuration and the analytics. Empty: nothing is kept.
    std::filesystem::path DataDir{};
    std::string ConfigUrl{};
    std::filesystem::path AdsDir{};
    std::string PushUrl{};
    // Empty: the game's own default.
    std::string ConnectivityUrl{};
    // Can be changed while the game runs, through Device().Network.
    NetworkMode Network = NetworkMode::Auto;
    // For scripted play: the ordinary device of HostDevice with its stepped wall clock. No link is opened and no
    // notification reaches the desktop.
    bool IsVirtual = false;
};

// The user's data folder for this game, by the XDG rules. Empty when the user has no home.
std::filesystem::path DefaultDataDir();

// Call once the Application exists, before the scene is loaded.
void InstallDesktop(const DesktopOptions& options);

}  // namespace platform
