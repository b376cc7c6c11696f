#pragma once

#include <atomic>
#include <functional>
#include <future>
#include <list>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

#include "engine/core/state.h"
#include "engine/scene/routine.h"

namespace engine {

// The result of work on another thread. A routine awaits it, and gets the value or the error on the main thread.
template <typename T>
class [[nodiscard]] Task {
public:
    explicit Task(std::shared_future<T> result) : _result(result), _wait(Until([result] { return IsReady(result); })) {}

    // Always waits a frame, so that what follows does not depend on how fast the other thread was.
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const { _wait.await_suspend(routine); }
    T await_resume() const { return _result.get(); }

private:
    static bool IsReady(const std::shared_future<T>& result) {
        return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }

    std::shared_future<T> _result;
    Wait _wait;
};

// Carries calls from any thread to the main one. Threads share it, so that posting is safe even after the game ended.
class MainThreadQueue {
public:
    void Post(std::function<void()> call);
    void RunPosted();

private:
    std::mutex _mutex;
    std::vector<std::function<void()>> _calls;
};

// Runs work off the main thread. At the end of the Application all work is asked to stop, and is waited for.
class Tasks : public System {
public:
    ~Tasks() override;

    // `work` takes a std::stop_token, and touches nothing of the scene.
    template <typename F, typename T = std::invoke_result_t<F, std::stop_token>>
    Task<T> Run(F work) {
        auto job = std::make_shared<std::packaged_task<T(std::stop_token)>>(std::move(work));
        Task<T> task(job->get_future().share());
        Launch([job](std::stop_token stop) { (*job)(std::move(stop)); });
        return task;
    }

    std::shared_ptr<MainThreadQueue> MainThread() const { return _mainThread; }
    bool IsBusy() const;

private:
    struct Worker {
        std::atomic<bool> isDone = false;
        std::jthread thread;
    };

    void Launch(std::function<void(std::stop_token)> work);
    void Animate() override;

    std::shared_ptr<MainThreadQueue> _mainThread = std::make_shared<MainThreadQueue>();
    std::list<Worker> _workers;
};

}  // namespace engine
