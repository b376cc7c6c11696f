#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "game/shell/config/global_config_data.h"

// What the server can set: the record's tuning values, with the record's defaults, and two that go nowhere.
struct RemoteValues : GlobalConfigData {
    bool IsAbleExplosionForce = true;
    float ForceMultiplier = 10.0f;
};

// Ties a key of the remote configuration to its value.
struct RemoteKey {
    std::string_view Name;
    std::variant<float RemoteValues::*, bool RemoteValues::*, int RemoteValues::*> Field;
    // Set on the first key of each group of the log.
    std::string_view Heading{};

    std::string TextOf(const RemoteValues& values) const;
};

// In the order in which they are read and logged.
std::span<const RemoteKey> RemoteKeys();
