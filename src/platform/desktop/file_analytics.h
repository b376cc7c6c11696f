#pragma once

#include <filesystem>

#include "platform/analytics.h"
#include "platform/desktop/serial_worker.h"

namespace platform {

// Appends one line of JSON for each event to a file, off the main thread. A full file loses its older half.
class FileAnalytics : public AnalyticsClient {
public:
    static constexpr std::size_t kDefaultMaxBytes = 256 * 1024;

    explicit FileAnalytics(std::filesystem::path file, std::size_t maxBytes = kDefaultMaxBytes)
        : _file(std::move(file)), _maxBytes(maxBytes) {}

    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;

private:
    void Append(const std::string& line) const;

    std::filesystem::path _file;
    std::size_t _maxBytes;
    SerialWorker _writer;
};

}  // namespace platform
