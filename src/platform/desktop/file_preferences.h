#pragma once

#include <filesystem>

#include "platform/desktop/serial_worker.h"
#include "platform/preferences.h"

namespace platform {

// Preferences in a JSON file, written off the main thread. A damaged file is set aside under another name.
class FilePreferences : public PreferenceStore {
public:
    explicit FilePreferences(std::filesystem::path file);
    ~FilePreferences() override;

private:
    void Write(const Values& values) override;
    void SetDamagedFileAside();
    void ReportFailure(const std::error_code& error);

    std::filesystem::path _file;
    bool _isReadOnly = false;
    bool _hasReportedFailure = false;
    SerialWorker _writer;
};

}  // namespace platform
