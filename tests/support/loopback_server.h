#pragma once

#include <functional>
#include <memory>
#include <string>

// A real HTTP server on 127.0.0.1. Its routes can be changed while it runs; any other path answers 404.
class LoopbackServer {
public:
    // The next piece of a body; an empty one only makes the client wait. Called on the server's threads.
    using Source = std::function<std::string()>;

    LoopbackServer();
    ~LoopbackServer();

    std::string Url(const std::string& path = {}) const;
    void Serve(const std::string& path, const std::string& body, int status = 200);
    // A body that never ends.
    void Stream(const std::string& path, Source source);
    // While held, requests wait for their answers.
    void SetHeld(bool isHeld);
    int RequestCount(const std::string& path) const;

private:
    struct Running;
    std::unique_ptr<Running> _running;
};

// Calls `step` until `isDone`, for what other threads bring about. False when that takes absurdly long.
bool Eventually(
    const std::function<bool()>& isDone, const std::function<void()>& step = [] {});
