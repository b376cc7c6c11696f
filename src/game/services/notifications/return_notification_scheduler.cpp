/*
 * Turns a delay and a text into a system alarm that sends a broadcast to the receiver class when
 * it fires. ScheduleReturnNotification makes an id, ScheduleAndroidNotification builds the alarm
 * around it, and SetAlarm picks the method that suits the system level and the player's
 * permission. The id links setting to cancelling, so a caller who may want to cancel must keep it.
 * Failures to set or cancel an alarm are logged and end here.
 */
#include "game/services/notifications/return_notification_scheduler.h"

#include "game/prelude.h"
#include "platform/alarms.h"
#include "platform/device.h"
#include "platform/host_app.h"
#include "platform/preferences.h"

namespace {

using platform::Alarm;
using platform::AlarmMethod;
using platform::Alarms;

constexpr const char* kReceiverClass = "com.dralwick.quorb.vintle.NotificationReceiver";
constexpr int kFirstIdNumber = 1000;
constexpr int kIdNumberEnd = 9999;

platform::PendingBroadcast BroadcastFor(const std::string& id) {
    // The same id gives the same request code, which is how a cancel meets its alarm. The cast
    // below keeps the low 32 bits: with a 64-bit size, a hash of 4294967295 plus 1001 is
    // 4294968296, which becomes 1000.
    const std::size_t code = std::hash<std::string>()(id) + ReturnNotificationScheduler::BASE_REQUEST_CODE;
    return {.Action = ReturnNotificationScheduler::RETURN_NOTIFICATION_ACTION,
            .ReceiverClass = kReceiverClass,
            .Extras = {{"notificationId", id}},
            .RequestCode = static_cast<std::int32_t>(code),
            .Flags = platform::PendingBroadcast::kUpdateCurrent | platform::PendingBroadcast::kImmutable};
}

void SetInexact(const Alarm& alarm, std::string_view failureText) {
    try {
        Alarms().Set(AlarmMethod::SetAndAllowWhileIdle, alarm);
    } catch (const std::exception& error) {
        Log::Error("[ReturnNotificationScheduler] {}: {}", failureText, error.what());
        // Thrown on so that ScheduleAndroidNotification does not record an alarm that was never
        // set.
        throw;
    }
}

// From this level on the player can forbid exact alarms.
void SetAsExactlyAsAllowed(const Alarm& alarm, const std::string& id) {
    const bool isAllowed = Alarms().CanScheduleExactAlarms();
    Log::Info("[ReturnNotificationScheduler] Android {}, canScheduleExactAlarms: {}, triggerTime: {}",
              platform::App().ApiLevel, isAllowed ? "True" : "False", alarm.TriggerTime);
    if (!isAllowed) {
        Log::Warning(
            "[ReturnNotificationScheduler] Exact alarm permission not granted, using setAndAllowWhileIdle (less "
            "accurate)");
        SetInexact(alarm, "Failed to setAndAllowWhileIdle");
        Log::Info("[ReturnNotificationScheduler] Scheduled alarm with setAndAllowWhileIdle for notification {}", id);
        return;
    }
    // The permission can be withdrawn between the check and this call, so a refusal falls back to
    // the less exact method. If that fails too, the error goes on to ScheduleAndroidNotification.
    try {
        Alarms().Set(AlarmMethod::SetExactAndAllowWhileIdle, alarm);
        Log::Info("[ReturnNotificationScheduler] Successfully scheduled exact alarm for notification {}", id);
    } catch (const std::exception& error) {
        Log::Error("[ReturnNotificationScheduler] Failed to setExactAndAllowWhileIdle: {}", error.what());
        SetInexact(alarm, "Failed fallback setAndAllowWhileIdle");
        Log::Info("[ReturnNotificationScheduler] Fallback: Used setAndAllowWhileIdle for notification {}", id);
    }
}

void SetAlarm(const Alarm& alarm, const std::string& id) {
    const int level = platform::App().ApiLevel;
    // Tested from the newest level down, since a new system also meets the older limits. On the
    // oldest systems plain Set is enough: Android's set was itself exact before setExact came.
    if (level >= platform::ApiLevel::kExactAlarmPermission) {
        SetAsExactlyAsAllowed(alarm, id);
    } else if (level >= platform::ApiLevel::kIdleAlarms) {
        Alarms().Set(AlarmMethod::SetExactAndAllowWhileIdle, alarm);
    } else {
        Alarms().Set(level >= platform::ApiLevel::kExactAlarms ? AlarmMethod::SetExact : AlarmMethod::Set, alarm);
    }
}

}  // namespace

std::string ReturnNotificationScheduler::GenerateNotificationId() const {
    // The random number keeps apart ids that are made within the same tick.
    return fmt::format("return_notification_{}_{}", platform::ToTicks(platform::Device().Now()),
                       Random::Range(kFirstIdNumber, kIdNumberEnd));
}

void ReturnNotificationScheduler::ScheduleAndroidNotification(int delaySeconds, const std::string& title,
                                                              const std::string& message,
                                                              const std::string& notificationId) const {
    const platform::Instant now = platform::Device().Now();
    // A delay of 3600 at 12:00:00 gives 13:00:00, which is 3600000 milliseconds later in the
    // alarm. The delay is not checked: with zero or less the time is already reached, and Android
    // fires such an alarm at once.
    const platform::Instant trigger = now + std::chrono::seconds(delaySeconds);
    Alarm alarm{.TriggerTime = platform::MillisecondsSince1970(trigger), .Broadcast = BroadcastFor(notificationId)};
    alarm.Broadcast.Extras.insert({{"title", title}, {"message", message}});
    try {
        SetAlarm(alarm, notificationId);
    } catch (const std::exception& error) {
        Log::Error("[ReturnNotificationScheduler] Error scheduling notification {}: {}", notificationId, error.what());
        return;
    }
    // Reached only when the alarm was set, so the stored time is that of the last success. It is
    // the moment of scheduling, not the moment the alarm fires.
    platform::Preferences().SetString(PREF_LAST_SCHEDULED_TIME, platform::ToIso8601(now));
    platform::Preferences().Save();
    Log::Info("[ReturnNotificationScheduler] Notification {} scheduled for {} seconds from now (at {})", notificationId,
              delaySeconds, platform::ToIso8601(trigger));
}

void ReturnNotificationScheduler::CancelAndroidNotification(const std::string& notificationId) const {
    try {
        // The broadcast is rebuilt without title and message. Android ignores the extras when it
        // compares broadcasts, so it still matches the one that was set.
        Alarms().Cancel(BroadcastFor(notificationId));
        Log::Info("[ReturnNotificationScheduler] Scheduled notification {} cancelled", notificationId);
    } catch (const std::exception& error) {
        Log::Error("[ReturnNotificationScheduler] Error canceling notification {}: {}", notificationId, error.what());
    }
}

void ReturnNotificationScheduler::CancelAllAndroidNotifications() const {
    Log::Warning(
        "[ReturnNotificationScheduler] Cannot cancel all Android notifications without IDs. "
        "Use CancelScheduledNotification with specific ID.");
}

std::string ReturnNotificationScheduler::ScheduleReturnNotification(int delaySeconds, const std::string& title,
                                                                    const std::string& message) const {
    std::string id = GenerateNotificationId();
    // The id is returned even when setting failed, since the error is logged and not passed on.
    ScheduleAndroidNotification(delaySeconds, title, message, id);
    return id;
}
