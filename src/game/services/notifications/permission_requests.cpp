/*
 * Asks for two Android permissions, each by its own route: a system dialog for notifications, a
 * settings screen for exact alarms. Both check first whether asking is needed, and neither reads
 * the player's answer. Code that depends on a permission has to query it again when it acts.
 */
#include "game/services/notifications/permission_requests.h"

#include "game/prelude.h"
#include "platform/alarms.h"
#include "platform/host_app.h"

namespace {

constexpr int kPermissionRequestCode = 1001;

}  // namespace

void RequestNotificationPermission::Request() const {
    platform::HostApp& app = platform::App();
    try {
        // The order matters: the dialog needs an activity to appear over, and the permission is
        // unknown to systems below 33. Level 32 stops at the second test, level 33 goes on to ask
        // whether it is already granted.
        if (!app.HasActivity) {
            Log::Warning("[RequestNotificationPermission] currentActivity is null, skipping permission request");
        } else if (app.ApiLevel < platform::ApiLevel::kNotificationPermission) {
            Log::Info("[RequestNotificationPermission] Android version {} < 33, notification permission not required",
                      app.ApiLevel);
        } else if (app.HasPermission(kPermission)) {
            Log::Info("[RequestNotificationPermission] POST_NOTIFICATIONS permission already granted");
        } else {
            app.RequestPermission(kPermission, kPermissionRequestCode);
            Log::Info("[RequestNotificationPermission] Requested POST_NOTIFICATIONS permission");
        }
    } catch (const std::exception& error) {
        Log::Error("[RequestNotificationPermission] Failed to request Android notification permission: {}\n{}",
                   error.what(), engine::ClassName(typeid(error)));
    }
}

void RequestExactAlarmPermission::Request() const {
    platform::HostApp& app = platform::App();
    if (app.ApiLevel < platform::ApiLevel::kExactAlarmPermission) return;
    try {
        if (platform::Alarms().CanScheduleExactAlarms()) {
            Log::Info("[RequestExactAlarmPermission] Exact alarm permission already granted");
            return;
        }
        // The package address leads the settings to this game's own entry. The alarm scheduler
        // asks again before each alarm, so a later change of mind counts.
        app.OpenSettings("android.settings.REQUEST_SCHEDULE_EXACT_ALARM", "package:" + app.PackageName);
        Log::Info("[RequestExactAlarmPermission] Opening settings to request exact alarm permission");
    } catch (const std::exception& error) {
        Log::Error("[RequestExactAlarmPermission] Failed to request exact alarm permission: {}", error.what());
    }
}
