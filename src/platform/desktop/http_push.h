#pragma once

#include <thread>

#include "platform/push.h"

namespace platform {

// Push messages from `<url>/<topic>`: an answer that goes on and on, with a line for each message, such as
//     {"from": "studio", "notification": {"title": "News", "body": "Hello"}, "data": {"key": "text"}}
// Each topic is read on a thread of its own, which reconnects with a growing pause. Other lines are skipped.
class HttpPush : public PushClient {
public:
    explicit HttpPush(std::string url);

    DependencyStatus CheckDependencies() const override { return DependencyStatus::Available; }
    // Throws std::invalid_argument for a name with anything but letters, digits, '-' and '_'.
    void Subscribe(const std::string& topic) override;
    void Unsubscribe(const std::string& topic) override { _readers.erase(topic); }

private:
    std::string _url;
    std::map<std::string, std::jthread> _readers;
};

}  // namespace platform
