#pragma once

#include "game/services/notifications/notification_model.h"
#include "game/services/notifications/permission_requests.h"
#include "game/shell/router.h"

namespace platform {
struct PushMessage;
}

// Subscribes to the news shortly after the start, and turns each push message into a notification. The client keeps
// its threads to itself: all of this runs on the main thread.
class PushNotificationRouter : public IRouter {
public:
    void Init() override;
    void Exit() override;

    // These do nothing until the client is ready.
    void SubscribeToTopic(const std::string& topicName) const;
    void UnsubscribeFromTopic(const std::string& topicName) const;
    // A start that does not give up on a client that is unavailable.
    void InitializeFirebaseIndependent();

private:
    Routine StartAfterDelay();
    Routine RetryInitialization();
    void TryInitialize();
    void SetUpNotifications();
    void OnTokenReceived(const std::string& /*token*/) {}
    void OnMessageReceived(const platform::PushMessage& message);

    bool _isInitialized = false;
    bool _isInitializing = false;
    engine::RoutineHandle _start;
    NotificationModel _notificationModel;
    RequestNotificationPermission _requestNotificationPermission;
};
