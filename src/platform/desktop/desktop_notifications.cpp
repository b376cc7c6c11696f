#include "platform/desktop/desktop_notifications.h"

#include <mutex>
#include <thread>

#include <libnotify/notify.h>

#include "engine/core/resources.h"

namespace platform {
namespace {

constexpr const char* kAppName = "Quorb Vintle";
constexpr int kMaxUnderWay = 8;

void Show(const Notification& notification) {
    // The library is not safe for two threads at once.
    static std::mutex mutex;
    const std::scoped_lock lock(mutex);
    if (!notify_is_initted() && !notify_init(kAppName)) return;

    // The server reads markup in the text, and the text may come from anywhere.
    const std::unique_ptr<char, decltype(&g_free)> text(g_markup_escape_text(notification.Text.c_str(), -1), g_free);
    const char* title = notification.Title.empty() ? kAppName : notification.Title.c_str();
    const std::unique_ptr<NotifyNotification, decltype(&g_object_unref)> bubble(
        notify_notification_new(title, text.get(), notification.SmallIcon.c_str()), g_object_unref);
    notify_notification_show(bubble.get(), nullptr);
}

}  // namespace

std::optional<std::string> DesktopNotifications::FindIcon(const std::string& name) const {
    const std::filesystem::path file = engine::Resources::FilePath("icons/app/" + name + ".svg");
    if (!std::filesystem::exists(file)) return std::nullopt;
    return file;
}

void DesktopNotifications::Post(int id, const Notification& notification) {
    NotificationService::Post(id, notification);
    if (*_underWay >= kMaxUnderWay) return;
    ++*_underWay;
    // Detached, since the call cannot be broken off, and a server that hangs must not hold up quitting.
    std::thread([notification, underWay = _underWay] {
        Show(notification);
        --*underWay;
    }).detach();
}

}  // namespace platform
