/*
 * Connects the push client to the game's notifications. Init waits a moment and tries once, while
 * InitializeFirebaseIndependent tries at once and repeats until the client is available. Both keep
 * their routine in the same handle, so starting one stops the other. A successful try leads to the
 * set-up, after which arriving messages go to the notification model.
 */
#include "game/services/notifications/push_notification_router.h"

#include "game/shell/loop/coroutine_controller.h"
#include "platform/push.h"

namespace {

using platform::Push;

constexpr float kStartDelaySeconds = 2.0f;
constexpr float kRetrySeconds = 2.0f;
constexpr const char* kDefaultTitle = "Quorb Vintle";

// A key that is present with an empty text counts as found, so the fallback stands in for a
// missing key only.
std::string DataOr(const platform::PushMessage& message, const std::string& key, const std::string& fallback) {
    const auto found = message.Data.find(key);
    return found == message.Data.end() ? fallback : found->second;
}

}  // namespace

void PushNotificationRouter::Init() {
    _start.Stop();
    _start = CoroutineController::Instance()->RunCoroutine(StartAfterDelay());
}

void PushNotificationRouter::Exit() {
    _start.Stop();
    // The handlers are added only after the client became ready, so there is nothing to remove
    // before that.
    if (_isInitialized) {
        Push().TokenReceived.Remove(this);
        Push().MessageReceived.Remove(this);
    }
    _isInitialized = false;
    _isInitializing = false;
}

void PushNotificationRouter::SubscribeToTopic(const std::string& topicName) const {
    if (_isInitialized && !topicName.empty()) Push().Subscribe(topicName);
}

void PushNotificationRouter::UnsubscribeFromTopic(const std::string& topicName) const {
    if (_isInitialized && !topicName.empty()) Push().Unsubscribe(topicName);
}

void PushNotificationRouter::InitializeFirebaseIndependent() {
    _start.Stop();
    _start = CoroutineController::Instance()->RunCoroutine(RetryInitialization());
}

Routine PushNotificationRouter::StartAfterDelay() {
    co_await engine::RealSeconds(kStartDelaySeconds);
    TryInitialize();
}

Routine PushNotificationRouter::RetryInitialization() {
    // The first try comes before any wait. A client that becomes available after 3 seconds is
    // found by the third try, at about 4 seconds.
    for (TryInitialize(); !_isInitialized; TryInitialize()) co_await engine::RealSeconds(kRetrySeconds);
}

void PushNotificationRouter::TryInitialize() {
    if (_isInitialized || std::exchange(_isInitializing, true)) return;
    _isInitialized = Push().CheckDependencies() == platform::DependencyStatus::Available;
    _isInitializing = false;
    // The flag must be up before the set-up, because SubscribeToTopic does nothing while it is
    // down.
    if (_isInitialized) SetUpNotifications();
}

void PushNotificationRouter::SetUpNotifications() {
    try {
        _requestNotificationPermission.Request();
        // Both handlers are in place before the token is requested, so an early answer finds its
        // listener.
        Push().TokenReceived.Add(this, &PushNotificationRouter::OnTokenReceived);
        Push().MessageReceived.Add(this, &PushNotificationRouter::OnMessageReceived);
        SubscribeToTopic("news");
        Push().RequestToken();
    } catch (const std::exception& error) {
        Log::Error("Error during notification setup: {}", error.what());
    }
}

void PushNotificationRouter::OnMessageReceived(const platform::PushMessage& message) {
    Log::Info("FCM Message received from: {}", message.From);
    // A ready-made notification part wins over the data and is shown even without a body. A
    // message with data alone needs a text, from "body" or else from "message".
    if (const auto& part = message.Notification) {
        _notificationModel.ShowAndroidNotification(part->Title.value_or(kDefaultTitle), part->Body.value_or(""));
        return;
    }
    const std::string body = DataOr(message, "body", DataOr(message, "message", ""));
    if (!body.empty()) _notificationModel.ShowAndroidNotification(DataOr(message, "title", kDefaultTitle), body);
}
