#pragma once

#include <atomic>
#include <memory>

#include "platform/notifications.h"

namespace platform {

// Hands notifications to the desktop's notification server, off the main thread. Without one they are only logged.
class DesktopNotifications : public NotificationService {
public:
    std::optional<std::string> FindIcon(const std::string& name) const override;
    void Post(int id, const Notification& notification) override;

private:
    std::shared_ptr<std::atomic<int>> _underWay = std::make_shared<std::atomic<int>>(0);
};

}  // namespace platform
