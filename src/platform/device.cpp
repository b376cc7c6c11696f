/*
 * The wall clock is worked out from the engine's clock, and a link is only logged.
 */
#include "platform/device.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "platform/service.h"

namespace platform {

Instant HostDevice::Now() const {
    // Counts seconds with their fraction, rounded below to Instant's own resolution.
    const std::chrono::duration<double> running(engine::State<engine::Clock>().Real);
    return _startedAt + std::chrono::round<Instant::duration>(running);
}

void HostDevice::OpenLink(const std::string& url) { engine::Log::Info("[Device] Link: {}", url); }

HostDevice& Device() { return *Service<HostDevice>(); }

}  // namespace platform
