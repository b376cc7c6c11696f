#pragma once

#include <string>

namespace platform {

// The API levels at which the phone's operating system changed something that the game relies on.
namespace ApiLevel {
inline constexpr int kExactAlarms = 19;
inline constexpr int kIdleAlarms = 23;
inline constexpr int kNotificationChannels = 26;
inline constexpr int kVibrationEffects = 26;
inline constexpr int kExactAlarmPermission = 31;
inline constexpr int kNotificationPermission = 33;
inline constexpr int kLongerVibrations = 36;
}  // namespace ApiLevel

// The game as the operating system sees it: its package, its permissions and its settings screens. Any call may throw.
// This base is a recent system that allows everything, which is also what a desktop amounts to.
class HostApp {
public:
    virtual ~HostApp() = default;

    int ApiLevel = 34;
    std::string PackageName = "com.dralwick.quorb.vintle";
    // Whether there is a screen of the game to ask the player from.
    bool HasActivity = true;

    virtual bool HasPermission(const std::string& /*permission*/) const { return true; }
    virtual void RequestPermission(const std::string& /*permission*/, int /*requestCode*/) {}
    virtual void OpenSettings(const std::string& /*action*/, const std::string& /*data*/) {}
};

HostApp& App();

}  // namespace platform
