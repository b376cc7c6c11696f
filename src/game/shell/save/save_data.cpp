/*
 * Turns the saved record into JSON text and back, and saved times into platform dates and back.
 * Reading goes from FromJson through ReadRecord and ReadEvent down to ReadNumber. A missing key
 * takes a default, while a wrong type or range throws, which FromJson turns into an empty result.
 */
#include "game/shell/save/save_data.h"

#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace {

// With float as its number type, 0.3f is written "0.3" and not with the digits of a double.
using Json =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

// Shared by reading and writing, so that both use the same names.
constexpr std::pair<const char*, int SaveTime::*> kTimeFields[] = {
    {"Years", &SaveTime::Years}, {"Months", &SaveTime::Months},   {"Days", &SaveTime::Days},
    {"Hours", &SaveTime::Hours}, {"Minutes", &SaveTime::Minutes}, {"Seconds", &SaveTime::Seconds},
};

// The library would take a flag for a number, and wrap a number that is too large.
template <typename T>
T ReadNumber(const Json& object, const char* key, T fallback) {
    // An absent key gives the fallback. A key that holds null or a string does not, and is refused
    // by the next check.
    const Json value = object.value(key, Json(fallback));
    if (!value.is_number()) throw std::invalid_argument(key);
    const auto number = value.get<double>();
    // Compared as a double, before the cast: for an int, 3000000000 is above 2147483647 and
    // throws. A fraction within range is cut, so 2.9 becomes 2.
    if (number < std::numeric_limits<T>::lowest() || number > std::numeric_limits<T>::max()) {
        throw std::out_of_range(key);
    }
    return static_cast<T>(number);
}

EventDataTime ReadEvent(const Json& object) {
    EventDataTime event{.Title = object.value("Title", ""), .Time = ReadNumber(object, "Time", 0)};
    const Json time = object.value("SaveTime", Json::object());
    for (const auto& [key, field] : kTimeFields) event.SaveTime.*field = ReadNumber(time, key, 0);
    return event;
}

SaveData ReadRecord(const Json& object) {
    SaveData data;
    data.MusicValue = ReadNumber(object, "MusicValue", data.MusicValue);
    data.SoundValue = ReadNumber(object, "SoundValue", data.SoundValue);
    data.Coins = ReadNumber(object, "Coins", data.Coins);
    data.IsEducationShown = object.value("IsEducationShown", data.IsEducationShown);
    const Json events = object.value("EventDataTimes", Json());
    // Absent and null both mean no events, as a null has no elements to loop over. An object would
    // be walked by its values, so it is refused.
    if (!events.is_array() && !events.is_null()) throw std::invalid_argument("EventDataTimes");
    for (const Json& event : events) data.EventDataTimes.push_back(ReadEvent(event));
    return data;
}

void RequireWithin(int value, int min, int max, const char* field, const char* message) {
    if (value < min || value > max) throw std::out_of_range(std::string(message) + " (" + field + ")");
}

}  // namespace

std::string SaveData::ToJson() const {
    Json events = Json::array();
    for (const EventDataTime& event : EventDataTimes) {
        Json time;
        for (const auto& [key, field] : kTimeFields) time[key] = event.SaveTime.*field;
        events.push_back({{"Title", event.Title}, {"Time", event.Time}, {"SaveTime", time}});
    }
    const Json record = {{"MusicValue", MusicValue},
                         {"SoundValue", SoundValue},
                         {"Coins", Coins},
                         {"IsEducationShown", IsEducationShown},
                         {"EventDataTimes", events}};
    // The library throws on text that is not valid UTF-8, so titles must be.
    return record.dump();
}

std::optional<SaveData> SaveData::FromJson(std::string_view text) {
    try {
        // One bad field rejects the whole record: {"Coins":"5"} gives nothing, while {} gives a
        // record of defaults.
        return ReadRecord(Json::parse(text));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

SaveTime TimeConverter::ToSaveTime(const platform::DateTime& dateTime) {
    return {dateTime.Year, dateTime.Month, dateTime.Day, dateTime.Hour, dateTime.Minute, dateTime.Second};
}

// Throws out_of_range for a time that is no real date. FromJson does not check this, so the zeros
// it fills in for a missing SaveTime are refused here, at the year.
platform::DateTime TimeConverter::ToDateTime(const SaveTime& saveTime) {
    using namespace std::chrono;
    RequireWithin(saveTime.Years, 1, 9999, "Years", "Year must be between 1 and 9999");
    RequireWithin(saveTime.Months, 1, 12, "Months", "Month must be between 1 and 12");
    const year_month month = year(saveTime.Years) / saveTime.Months;
    // Needs a checked year and month, hence the order. February gives 29 for 2024 and 28 for 2023.
    const auto daysInMonth = static_cast<int>(static_cast<unsigned>((month / last).day()));
    RequireWithin(saveTime.Days, 1, daysInMonth, "Days", "Day is out of range for the specified month and year");
    RequireWithin(saveTime.Hours, 0, 23, "Hours", "Hour must be between 0 and 23");
    RequireWithin(saveTime.Minutes, 0, 59, "Minutes", "Minute must be between 0 and 59");
    RequireWithin(saveTime.Seconds, 0, 59, "Seconds", "Second must be between 0 and 59");
    return {saveTime.Years, saveTime.Months, saveTime.Days, saveTime.Hours, saveTime.Minutes, saveTime.Seconds};
}
