#pragma once

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/resources.h"
#include "support/temp_folder.h"

// Polls, and gives up only after much longer than a busy machine needs.
inline bool Eventually(const std::function<bool()>& condition,
                       std::chrono::seconds patience = std::chrono::seconds(60)) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

inline std::string BuiltProgram(const char* name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

// A shell command that runs beside the test, in an empty folder, with both its outputs in one file.
class Process {
public:
    explicit Process(const std::string& command) {
        const std::string line = "cd '" + _folder.Path().string() + "' && exec env " + command + " >output 2>&1";
        _id = fork();
        if (_id != 0) return;
        execl("/bin/sh", "sh", "-c", line.c_str(), nullptr);
        _exit(127);
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process() {
        if (_status) return;
        Signal(SIGTERM);
        if (Wait() < 0 && !_status) Signal(SIGKILL);
    }

    void Signal(int signal) const { kill(_id, signal); }

    // The exit status; -1 when a signal ended it, or when it does not end.
    int Wait() {
        Eventually([this] {
            int status = 0;
            if (!_status && waitpid(_id, &status, WNOHANG) == _id)
                _status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            return _status.has_value();
        });
        return _status.value_or(-1);
    }

    std::string Output() const { return engine::ReadWholeFile(_folder / "output").value_or(""); }
    const TempFolder& Folder() const { return _folder; }

private:
    TempFolder _folder;
    pid_t _id = 0;
    std::optional<int> _status;
};
