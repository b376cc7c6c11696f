#pragma once

#include <optional>
#include <string>

namespace platform {

struct NotificationChannel {
    std::string Id;
    std::string Name;
    int Importance = 0;
    std::string Description{};
    bool HasLights = false;
    bool HasVibration = false;
};

struct Notification {
    // Empty on systems without channels.
    std::string ChannelId{};
    std::string Title;
    std::string Text;
    std::string SmallIcon{};
    bool AutoCancel = false;
    int Priority = 0;
};

// Shows notifications outside the game's window. Any call may throw. This base only writes them to the log.
class NotificationService {
public:
    virtual ~NotificationService() = default;

    virtual void CreateChannel(const NotificationChannel& /*channel*/) {}
    // One of the game's own pictures, in the form that SmallIcon takes.
    virtual std::optional<std::string> FindIcon(const std::string& /*name*/) const { return std::nullopt; }
    virtual void Post(int id, const Notification& notification);
};

NotificationService& Notifications();

}  // namespace platform
