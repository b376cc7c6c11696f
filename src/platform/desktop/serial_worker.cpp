/*
 * Jobs queue up under a mutex and run one at a time on the worker's thread, which after a stop
 * request carries on until the queue is empty.
 */
#include "platform/desktop/serial_worker.h"

namespace platform {

void SerialWorker::Post(std::function<void()> job) {
    const std::scoped_lock lock(_mutex);
    _jobs.push_back(std::move(job));
    _posted.notify_one();
}

void SerialWorker::PostInstead(std::function<void()> job) {
    const std::scoped_lock lock(_mutex);
    _jobs = {std::move(job)};
    _posted.notify_one();
}

void SerialWorker::Run(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    while (_posted.wait(lock, stop, [this] { return !_jobs.empty(); })) {
        const std::function<void()> job = std::move(_jobs.front());
        _jobs.pop_front();
        // Released while the job runs, so that it can post another.
        lock.unlock();
        job();
        lock.lock();
    }
}

}  // namespace platform
