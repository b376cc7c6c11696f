/*
 * Schedules a notification for each running countdown when the game goes to the background, and
 * cancels them when it comes back. Pause, focus and destruction all arrive through one monitor
 * object and end in GoToBackground or ReturnToForeground. The list of ids is the shared state: it
 * tells whether anything is scheduled at present. It isn't saved, so every run starts with an
 * empty one.
 */
#include "game/services/notifications/alarm_notification_router.h"

#include "game/services/events/event_controller.h"
#include "game/services/events/event_so.h"
#include "game/shell/config/global_config_controller.h"
#include "game/shell/loop/application_lifecycle_monitor.h"
#include "game/shell/save/sdk_mediator.h"
#include "platform/preferences.h"

void AlarmNotificationRouter::Init() {
    _applicationLifecycleMonitor =
        engine::CreateObject("ApplicationLifecycleMonitor").Add<ApplicationLifecycleMonitor>();
    // So that at the end it is destroyed first, while the events and the saved record can still be reached.
    _applicationLifecycleMonitor->Object().SetSiblingIndex(0);
    _applicationLifecycleMonitor->OnApplicationPaused.Add(this, &AlarmNotificationRouter::OnApplicationPaused);
    _applicationLifecycleMonitor->OnApplicationFocused.Add(this, &AlarmNotificationRouter::OnApplicationFocused);
    _applicationLifecycleMonitor->OnDestroyed.Add(this, &AlarmNotificationRouter::OnDestroyed);
    Log::Info("[AlarmNotificationRouter] Initializing alarm notification router");
    _permissionsRequested = platform::Preferences().GetInt(PERMISSION_REQUESTED_KEY) == 1;
    // The list is still empty here, so this clears everything, including what an earlier run
    // scheduled.
    CancelAllScheduledNotifications();
}

bool AlarmNotificationRouter::IsNotificationEnable() {
    return GlobalConfigController::GetSafeData()->NotificationEnable;
}

void AlarmNotificationRouter::ScheduleNotification(const std::string& title, const std::string& message,
                                                   int delaySeconds) {
    // The id is kept because the later cancelling and the checks for scheduled notifications
    // depend on it.
    _scheduledNotificationIds.push_back(
        _notificationScheduler.ScheduleReturnNotification(delaySeconds, title, message));
}

void AlarmNotificationRouter::CancelAllScheduledNotifications() {
    // Without ids there is nothing to cancel one by one, so all go.
    if (_scheduledNotificationIds.empty()) _notificationScheduler.CancelAllAndroidNotifications();
    for (const std::string& id : _scheduledNotificationIds) _notificationScheduler.CancelAndroidNotification(id);
    _scheduledNotificationIds.clear();
}

void AlarmNotificationRouter::OnApplicationPaused(bool paused) {
    // The flag must still hold the old state during this call. On a pause it is false, which lets
    // GoToBackground run; on the return it is true, which lets ReturnToForeground run. Set first,
    // it would block both.
    OnApplicationFocused(!paused);
    _isApplicationPaused = paused;
}

void AlarmNotificationRouter::OnApplicationFocused(bool focused) {
    if (focused && _isApplicationPaused) ReturnToForeground();
    // Once paused, a further loss of focus schedules nothing anew.
    if (!focused && !_isApplicationPaused) GoToBackground();
}

void AlarmNotificationRouter::OnDestroyed() {
    // Ids in the list mean that the way to the background has already scheduled them.
    if (_scheduledNotificationIds.empty()) GoToBackground();
}

void AlarmNotificationRouter::GoToBackground() {
    if (!IsNotificationEnable()) return;
    // The preference is written just once; later calls, and later runs that read it in Init, skip
    // this.
    if (!std::exchange(_permissionsRequested, true)) {
        platform::Preferences().SetInt(PERMISSION_REQUESTED_KEY, 1);
        platform::Preferences().Save();
    }
    // A loss of focus followed by a pause leads here twice. Cancelling first keeps it at one
    // notification per countdown.
    CancelAllScheduledNotifications();
    Log::Info("[ApplicationLifecycleMonitor] Application went to background. Scheduling return notifications.");
    ScheduleRunningCountdowns();
}

void AlarmNotificationRouter::ReturnToForeground() {
    // Leaves early, because cancelling with an empty list would clear all notifications.
    if (_scheduledNotificationIds.empty()) return;
    Log::Info("[ApplicationLifecycleMonitor] Application returned to foreground. Canceling {} scheduled notifications.",
              _scheduledNotificationIds.size());
    CancelAllScheduledNotifications();
}

void AlarmNotificationRouter::ScheduleRunningCountdowns() {
    const auto mediator = engine::Find<SDKMediator>();
    const auto events = engine::Find<EventController>();
    // This also runs on destruction, when either object may be gone.
    if (!mediator || !events) return;
    for (const EventDataTime& countdown : mediator->GenerateSaveData().EventDataTimes) {
        const Ref<EventSO> event = events->GetEventByTitle(countdown.Title);
        // Skips countdowns that have run out and saved titles that no longer belong to a known
        // event.
        if (countdown.Time <= 0 || !event) continue;
        // The time left serves as the delay: with 5400 saved, the notification is due 90 minutes
        // from now.
        ScheduleNotification(event->Notification.Title, event->Notification.Description, countdown.Time);
    }
}
