#pragma once

#include "game/services/notifications/return_notification_scheduler.h"
#include "game/shell/router.h"

class ApplicationLifecycleMonitor;

// When the player leaves, sets a notification for the end of each running countdown; when they return, cancels them.
class AlarmNotificationRouter : public IRouter {
public:
    static constexpr const char* PERMISSION_REQUESTED_KEY = "NotificationPermissionsRequested";

    void Init() override;

    static bool IsNotificationEnable();
    // The push router asks for the permission.
    void RequestNotificationPermissions() {}
    void ScheduleNotification(const std::string& title, const std::string& message, int delaySeconds);
    void CancelAllScheduledNotifications();

private:
    void OnApplicationPaused(bool paused);
    void OnApplicationFocused(bool focused);
    void OnDestroyed();

    void GoToBackground();
    void ReturnToForeground();
    void ScheduleRunningCountdowns();

    Ref<ApplicationLifecycleMonitor> _applicationLifecycleMonitor;
    ReturnNotificationScheduler _notificationScheduler;
    std::vector<std::string> _scheduledNotificationIds;
    bool _isApplicationPaused = false;
    bool _permissionsRequested = false;
};
