/*
 * Gives access to the game's platform services, each created as a fallback on first use if none is
 * installed. The references keep nothing alive: a later Install can destroy the service behind
 * one, so call the accessor again instead of storing its result.
 */
#include "engine/core/log.h"
#include "platform/ads.h"
#include "platform/alarms.h"
#include "platform/analytics.h"
#include "platform/desktop/folder_ads.h"
#include "platform/host_app.h"
#include "platform/notifications.h"
#include "platform/push.h"
#include "platform/service.h"

namespace platform {

AdClient& Ads() { return *Service<AdClient, FolderAdClient>(); }

AlarmService& Alarms() { return *Service<AlarmService>(); }

AnalyticsClient& Analytics() { return *Service<AnalyticsClient>(); }

HostApp& App() { return *Service<HostApp>(); }

NotificationService& Notifications() { return *Service<NotificationService>(); }

PushClient& Push() { return *Service<PushClient>(); }

void NotificationService::Post(int /*id*/, const Notification& notification) {
    engine::Log::Info("[Notifications] {}: {}", notification.Title, notification.Text);
}

}  // namespace platform
