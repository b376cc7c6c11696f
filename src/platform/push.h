#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "platform/dependency_status.h"

namespace platform {

struct PushNotification {
    std::optional<std::string> Title{};
    std::optional<std::string> Body{};
};

struct PushMessage {
    std::string From{};
    std::optional<PushNotification> Notification{};
    std::map<std::string, std::string> Data{};
};

// Messages that a server sends by topic. Its events are raised on the main thread. This base has no server.
class PushClient : public engine::Tracked {
public:
    engine::Event<const std::string&> TokenReceived;
    engine::Event<const PushMessage&> MessageReceived;

    virtual DependencyStatus CheckDependencies() const { return DependencyStatus::Unavailable; }
    virtual void Subscribe(const std::string& /*topic*/) {}
    virtual void Unsubscribe(const std::string& /*topic*/) {}
    // Asks for what the server knows this installation by; TokenReceived tells, where there is such a thing.
    virtual void RequestToken() {}
};

PushClient& Push();

}  // namespace platform
