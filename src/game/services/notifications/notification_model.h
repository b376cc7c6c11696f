#pragma once

#include <random>
#include <string>

// Posts a notification at once. Without the permission, and on any error, it is dropped in silence.
class NotificationModel {
public:
    void ShowLocalNotification(const std::string& title, const std::string& body) {
        ShowAndroidNotification(title, body);
    }
    void ShowAndroidNotification(const std::string& title, const std::string& body);

private:
    // Not the game's random source: when a message arrives must not change how a run goes.
    std::mt19937 _ids{std::random_device()()};
};
