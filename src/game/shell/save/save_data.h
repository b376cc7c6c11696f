#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/date_time.h"

// A local calendar date and time, as it is stored.
struct SaveTime {
    int Years = 0;
    int Months = 0;
    int Days = 0;
    int Hours = 0;
    int Minutes = 0;
    int Seconds = 0;

    bool operator==(const SaveTime&) const = default;
};

// One timed event's countdown: the seconds that were left at SaveTime. At 0 or less the event is unlocked.
struct EventDataTime {
    std::string Title;
    int Time = 0;
    struct SaveTime SaveTime;

    bool operator==(const EventDataTime&) const = default;
};

// All that the game remembers between runs, but for a few single preferences. Reached through the SDKMediator.
struct SaveData {
    float MusicValue = 0.5f;
    float SoundValue = 0.5f;
    int Coins = 0;
    bool IsEducationShown = false;
    std::vector<EventDataTime> EventDataTimes;

    // Compact, with the keys in the order of the fields.
    std::string ToJson() const;
    // Nothing when the text is no such record. Unknown keys are ignored, and missing ones keep their defaults.
    static std::optional<SaveData> FromJson(std::string_view text);
};

// A tag for fields that have a save operation; nothing reads it.
struct AutoGenerateSaveMethodAttribute {};

namespace TimeConverter {

SaveTime ToSaveTime(const platform::DateTime& dateTime);
// Throws std::out_of_range for the first field that no date can have.
platform::DateTime ToDateTime(const SaveTime& saveTime);

}  // namespace TimeConverter
