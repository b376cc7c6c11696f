#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

// Runs short jobs one after another on a thread of its own. Unlike engine::Tasks it drops nothing at the end of the
// game: its destructor waits for the jobs that are left.
class SerialWorker {
public:
    void Post(std::function<void()> job);
    // Takes the place of the jobs that have not begun.
    void PostInstead(std::function<void()> job);

private:
    void Run(const std::stop_token& stop);

    std::mutex _mutex;
    std::condition_variable_any _posted;
    std::deque<std::function<void()>> _jobs;
    std::jthread _thread{std::bind_front(&SerialWorker::Run, this)};
};

}  // namespace platform
