#pragma once

#include <vector>

#include "platform/alarms.h"

namespace platform {

// Alarms that last as long as the program. It is their receiver too: one that fires becomes a notification with its
// extras "title" and "message".
class DesktopAlarms : public AlarmService {
public:
    DesktopAlarms();

    void Set(AlarmMethod method, const Alarm& alarm) override;
    void Cancel(const PendingBroadcast& broadcast) override;
    void FireDue() override;

private:
    std::vector<Alarm> _alarms;
};

}  // namespace platform
