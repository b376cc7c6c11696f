/*
 * Builds one Android notification from a title and a text and posts it under a random id. The
 * system level decides the path: newer systems need the player's permission first, and where
 * channels exist the channel is made before the notification that names it.
 */
#include "game/services/notifications/notification_model.h"

#include "game/services/notifications/permission_requests.h"
#include "platform/host_app.h"
#include "platform/notifications.h"

namespace {

constexpr const char* kChannelId = "firebase_messages_channel";
constexpr const char* kSystemIcon = "ic_dialog_info";
constexpr int kHighImportance = 4;
constexpr int kHighPriority = 1;

void Post(int id, const std::string& title, const std::string& body) {
    const platform::HostApp& app = platform::App();
    const bool needsPermission = app.ApiLevel >= platform::ApiLevel::kNotificationPermission;
    if (needsPermission && !app.HasPermission(RequestNotificationPermission::kPermission)) return;

    platform::NotificationService& service = platform::Notifications();
    const bool hasChannels = app.ApiLevel >= platform::ApiLevel::kNotificationChannels;
    // Android shows no notification whose channel is missing, so the channel comes first. Making
    // it again with the same values changes nothing.
    if (hasChannels) {
        service.CreateChannel({.Id = kChannelId,
                               .Name = "Firebase Messages",
                               .Importance = kHighImportance,
                               .Description = "Notifications from Firebase Cloud Messaging",
                               .HasLights = true,
                               .HasVibration = true});
    }
    service.Post(id, {.ChannelId = hasChannels ? kChannelId : "",
                      .Title = title,
                      .Text = body,
                      .SmallIcon = service.FindIcon("icon").value_or(kSystemIcon),
                      .AutoCancel = true,
                      .Priority = kHighPriority});
}

}  // namespace

void NotificationModel::ShowAndroidNotification(const std::string& title, const std::string& body) {
    try {
        // Android replaces a notification that has the same id, so random ids let several messages
        // stand side by side. The cast may give a negative id: 4294967295 becomes -1.
        Post(static_cast<int>(_ids()), title, body);
    } catch (const std::exception&) {
        // A lost notification is not worth troubling the game with.
    }
}
