/*
 * Answers HTTP requests from a table of routes while the test goes on in its own thread. Serve and
 * Stream write the table and Answer reads it on the server's threads, so each access holds the
 * mutex. The hold flag is a separate atomic gate in front of that lock.
 */
#include "support/loopback_server.h"

#include <mutex>
#include <thread>

#include <httplib.h>

using namespace std::chrono_literals;

struct LoopbackServer::Running {
    struct Route {
        std::string body{};
        int status = 404;
        Source source{};
        int requests = 0;
    };

    void Answer(const httplib::Request& request, httplib::Response& response) {
        // Waits before locking, so that routes can still be changed while requests are held. A
        // held request is not counted yet, and gets the route as it stands on release.
        isHeld.wait(true);
        const std::scoped_lock lock(mutex);
        // An unknown path gets a default route here, so its 404s are counted too.
        Route& route = routes[request.path];
        ++route.requests;
        response.status = route.status;
        if (!route.source) return response.set_content(route.body, "application/json");
        response.set_chunked_content_provider("application/json",
                                              [source = route.source](std::size_t, httplib::DataSink& sink) {
                                                  const std::string piece = source();
                                                  if (!piece.empty()) return sink.write(piece.data(), piece.size());
                                                  // Returning true without writing keeps the response
                                                  // open, and the pause stops an empty source from
                                                  // spinning the thread.
                                                  std::this_thread::sleep_for(5ms);
                                                  return true;
                                              });
    }

    void Set(const std::string& path, Route route) {
        const std::scoped_lock lock(mutex);
        // Carries the count over, so replacing a route does not restart it.
        route.requests = routes[path].requests;
        routes[path] = std::move(route);
    }

    std::atomic<bool> isHeld = false;
    std::mutex mutex;
    std::map<std::string, Route> routes;
    httplib::Server server;
    int port = server.bind_to_any_port("127.0.0.1");
    // Declared last and so destroyed first: it joins while the server, the routes and the mutex
    // still exist.
    std::jthread thread;
};

LoopbackServer::LoopbackServer() : _running(std::make_unique<Running>()) {
    _running->server.Get(".*", std::bind_front(&Running::Answer, _running.get()));
    _running->thread = std::jthread([this] { _running->server.listen_after_bind(); });
    if (!Eventually([this] { return _running->server.is_running(); }))
        throw std::runtime_error("The server did not start");
}

LoopbackServer::~LoopbackServer() {
    // Handlers still waiting at the gate would keep the server's thread from ending, and the join
    // would hang.
    SetHeld(false);
    _running->server.stop();
}

void LoopbackServer::SetHeld(bool isHeld) {
    _running->isHeld = isHeld;
    _running->isHeld.notify_all();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_running->port) + path;
}

void LoopbackServer::Serve(const std::string& path, const std::string& body, int status) {
    _running->Set(path, {.body = body, .status = status});
}

void LoopbackServer::Stream(const std::string& path, Source source) {
    _running->Set(path, {.status = 200, .source = std::move(source)});
}

int LoopbackServer::RequestCount(const std::string& path) const {
    const std::scoped_lock lock(_running->mutex);
    return _running->routes[path].requests;
}

bool Eventually(const std::function<bool()>& isDone, const std::function<void()>& step) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    // Tested before the first step, so a condition that already holds returns at once without
    // calling it.
    while (!isDone()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        step();
        std::this_thread::sleep_for(2ms);
    }
    return true;
}
