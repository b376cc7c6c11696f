/*
 * Keeps the alarms sorted by time and turns each one that is due into a notification. The
 * constructor brings in AlarmWatch, which calls FireDue at the end of a frame, so alarms fire only
 * while frames run.
 */
#include "platform/desktop/desktop_alarms.h"

#include <algorithm>

#include "engine/core/state.h"
#include "platform/device.h"
#include "platform/notifications.h"

namespace platform {
namespace {

class AlarmWatch : public engine::System {
    void EndFrame() override { Alarms().FireDue(); }
};

void Receive(PendingBroadcast broadcast) {
    Notifications().Post(broadcast.RequestCode, {.Title = broadcast.Extras["title"],
                                                 .Text = broadcast.Extras["message"],
                                                 .SmallIcon = Notifications().FindIcon("icon").value_or(""),
                                                 .AutoCancel = true});
}

}  // namespace

DesktopAlarms::DesktopAlarms() { engine::State<AlarmWatch>(); }

void DesktopAlarms::Set(AlarmMethod /*method*/, const Alarm& alarm) {
    // Setting an alarm again with a matching broadcast moves it instead of adding a second one.
    Cancel(alarm.Broadcast);
    // The upper bound lies behind alarms of the same time, so equal ones fire in the order they
    // were set.
    _alarms.insert(std::ranges::upper_bound(_alarms, alarm.TriggerTime, {}, &Alarm::TriggerTime), alarm);
}

void DesktopAlarms::Cancel(const PendingBroadcast& broadcast) {
    std::erase_if(_alarms, [&broadcast](const Alarm& alarm) { return alarm.Broadcast.Matches(broadcast); });
}

void DesktopAlarms::FireDue() {
    while (!_alarms.empty() && _alarms.front().TriggerTime <= MillisecondsSince1970(Device().Now())) {
        // Taken off the list before it is received, so the list is already in order when the
        // notification is posted.
        PendingBroadcast broadcast = std::move(_alarms.front().Broadcast);
        _alarms.erase(_alarms.begin());
        Receive(std::move(broadcast));
    }
}

}  // namespace platform
