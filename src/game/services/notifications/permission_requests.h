#pragma once

// Asks the player to allow notifications, on systems that need that. Errors are logged.
class RequestNotificationPermission {
public:
    static constexpr const char* kPermission = "android.permission.POST_NOTIFICATIONS";

    void Request() const;
};

// Opens the settings screen for exact alarms, on systems where they are forbidden. Errors are logged.
class RequestExactAlarmPermission {
public:
    void Request() const;
};
