#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace platform {

// What an alarm delivers when it fires.
struct PendingBroadcast {
    static constexpr int kUpdateCurrent = 1 << 27;
    static constexpr int kImmutable = 1 << 26;

    std::string Action;
    std::string ReceiverClass;
    std::map<std::string, std::string> Extras{};
    std::int32_t RequestCode = 0;
    int Flags = 0;

    // Extras take no part.
    bool Matches(const PendingBroadcast& other) const {
        return Action == other.Action && ReceiverClass == other.ReceiverClass && RequestCode == other.RequestCode;
    }
};

// How punctual an alarm is, and whether it fires on an idle device. Each exists from some API level on.
enum class AlarmMethod { Set, SetExact, SetAndAllowWhileIdle, SetExactAndAllowWhileIdle };
// By the wall clock, waking the device.
enum class AlarmType { RtcWakeup };

struct Alarm {
    AlarmType Type = AlarmType::RtcWakeup;
    // Milliseconds since 1970.
    std::int64_t TriggerTime = 0;
    PendingBroadcast Broadcast;
};

// Delivers broadcasts at a later time. Any call may throw. The alarms of this base never fire.
class AlarmService {
public:
    virtual ~AlarmService() = default;

    virtual bool CanScheduleExactAlarms() const { return true; }
    // Takes the place of an alarm whose broadcast matches.
    virtual void Set(AlarmMethod /*method*/, const Alarm& /*alarm*/) {}
    virtual void Cancel(const PendingBroadcast& /*broadcast*/) {}
    // For a service that has no clock of its own: called in every frame, and now and then while the game is paused.
    virtual void FireDue() {}
};

AlarmService& Alarms();

}  // namespace platform
