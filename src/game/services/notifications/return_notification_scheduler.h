#pragma once

#include <string>

// Sets and cancels the alarms that call the player back. Errors of the system are logged, and never reach the caller.
class ReturnNotificationScheduler {
public:
    static constexpr const char* RETURN_NOTIFICATION_ACTION = "com.dralwick.quorb.vintle.RETURN_NOTIFICATION";
    static constexpr int BASE_REQUEST_CODE = 1001;
    static constexpr const char* PREF_LAST_SCHEDULED_TIME = "last_scheduled_notification_time";

    std::string GenerateNotificationId() const;
    void ScheduleAndroidNotification(int delaySeconds, const std::string& title, const std::string& message,
                                     const std::string& notificationId) const;
    void CancelAndroidNotification(const std::string& notificationId) const;
    // Only warns: the system finds an alarm by its id alone.
    void CancelAllAndroidNotifications() const;

    // Gives the new notification's id.
    std::string ScheduleReturnNotification(int delaySeconds, const std::string& title,
                                           const std::string& message) const;
    void CancelScheduledNotification(const std::string& id) const { CancelAndroidNotification(id); }
    void CancelAllScheduledNotifications() const { CancelAllAndroidNotifications(); }
};
