/*
 * Runs work on threads of its own and brings posted calls back through Animate, which first drops
 * finished workers.
 */
#include "engine/scene/tasks.h"

#include <algorithm>

#include "engine/core/errors.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> call) {
    const std::scoped_lock lock(_mutex);
    _calls.push_back(std::move(call));
}

void MainThreadQueue::RunPosted() {
    std::vector<std::function<void()>> calls;
    {
        const std::scoped_lock lock(_mutex);
        // Swapped out so that the calls run without the lock: one that posts again does not
        // deadlock, and its call waits for the next run.
        calls.swap(_calls);
    }
    for (const auto& call : calls) Guard(typeid(MainThreadQueue), call);
}

Tasks::~Tasks() {
    // All are told before any is joined, so that they wind down side by side.
    for (Worker& worker : _workers) worker.thread.request_stop();
}

bool Tasks::IsBusy() const {
    return std::ranges::any_of(_workers, [](const Worker& worker) { return !worker.isDone; });
}

void Tasks::Launch(std::function<void(std::stop_token)> work) {
    // A std::list keeps its elements in place, so the thread's reference to isDone holds while
    // other workers come and go.
    Worker& worker = _workers.emplace_back();
    worker.thread = std::jthread([&isDone = worker.isDone, work = std::move(work)](std::stop_token stop) {
        work(std::move(stop));
        isDone = true;
    });
}

void Tasks::Animate() {
    _workers.remove_if([](const Worker& worker) { return worker.isDone.load(); });
    _mainThread->RunPosted();
}

}  // namespace engine
