#pragma once

#include <set>
#include <vector>

#include "platform/alarms.h"
#include "platform/notifications.h"

// Stands in for the phone's operating system and the analytics, and keeps what the game asked of them. It outlives
// the runs that it is installed in.
struct RecordingServices {
    int apiLevel = 34;
    bool hasPermission = true;
    bool allowsExactAlarms = true;
    std::set<platform::AlarmMethod> failingMethods;

    std::vector<platform::AlarmMethod> alarmMethods;
    // Those that have not been cancelled.
    std::vector<platform::Alarm> alarms;
    std::vector<platform::NotificationChannel> channels;
    std::vector<platform::Notification> notifications;
    // Permissions, and settings screens with their data.
    std::vector<std::string> requests;
    // As "name" or "name parameter=value".
    std::vector<std::string> events;

    void Install();
};
