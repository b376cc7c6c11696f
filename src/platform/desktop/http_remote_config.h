#pragma once

#include <filesystem>

#include "platform/remote_config.h"

namespace platform {

// Remote configuration from a flat JSON object at an http, https or file address. The last good copy is kept in a
// file, and is what is active until the next fetch succeeds.
class HttpRemoteConfig : public RemoteConfigClient {
public:
    // An empty `copyFile` keeps no copy.
    HttpRemoteConfig(std::string url, std::filesystem::path copyFile);

    DependencyStatus CheckDependencies() const override { return DependencyStatus::Available; }

private:
    engine::Routine Download() override;

    std::string _url;
    std::filesystem::path _copyFile;
};

}  // namespace platform
