#pragma once

#include <string>

#include "platform/date_time.h"

namespace platform {

enum class GraphicsTier { Tier1, Tier2, Tier3 };

// Auto reports what the device finds; the others overrule it.
enum class NetworkMode { Auto, On, Off };

// The machine that the game runs on. As it stands it describes an ordinary phone that is online, and its wall clock
// follows the engine's real time, so that it runs as fast as the frames are stepped.
class HostDevice {
public:
    virtual ~HostDevice() = default;

    // A number that is not known is 0.
    int MemoryMb = 8192;
    int ProcessorCount = 8;
    float Dpi = 400.0f;
    platform::GraphicsTier GraphicsTier = GraphicsTier::Tier2;
    std::string Model = "Virtual device";
    // The system language's English name: "English", "Russian", "Hindi"; "Unknown" when we have none for it.
    std::string Language = "English";
    bool IsEditor = false;
    NetworkMode Network = NetworkMode::Auto;
    // Where to ask whether the network leads anywhere. It answers with the status 204.
    std::string ConnectivityUrl = "http://connectivity-check.ubuntu.com/";

    bool IsReachable() const { return Network == NetworkMode::Auto ? HasNetwork() : Network == NetworkMode::On; }

    virtual Instant Now() const;
    DateTime LocalNow() const { return ToLocal(Now()); }

    virtual void OpenLink(const std::string& url);

protected:
    virtual bool HasNetwork() const { return true; }

private:
    Instant _startedAt = SystemNow();
};

HostDevice& Device();

}  // namespace platform
