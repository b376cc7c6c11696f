#pragma once

#include <cstddef>
#include <functional>
#include <stop_token>
#include <string>
#include <string_view>

#include "engine/scene/tasks.h"

namespace platform {

struct HttpRequest {
    // http or https; file too where MayReadFiles is set.
    std::string Url;
    bool IsHead = false;
    // For the configuration, which may come from a file. A redirection never leads to one.
    bool MayReadFiles = false;
    // For the whole request. 0 sets no limit once connected, which suits a stream.
    float TimeoutSeconds = 10.0f;
    std::size_t MaxBodyBytes = 1 << 20;
    // When set, a successful answer's body goes here piece by piece and is not kept. Returning false ends the request.
    std::function<bool(std::string_view)> OnData{};
};

struct HttpResponse {
    // 0 when no server answered.
    int Status = 0;
    std::string Body{};
    // Empty on success. A status outside 2xx is an error too.
    std::string Error{};

    bool Succeeded() const { return Error.empty(); }
};

// Blocks until the request ends or is stopped: for worker threads. Certificates are checked.
HttpResponse Send(const HttpRequest& request, const std::stop_token& stop);

// The same for a routine to await.
engine::Task<HttpResponse> SendAsync(HttpRequest request);

}  // namespace platform
