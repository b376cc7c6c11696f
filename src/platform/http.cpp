/*
 * Carries out one HTTP or file request with libcurl and blocks the calling thread meanwhile;
 * SendAsync hands the same work to the engine's tasks. Send sets libcurl up, then a Transfer
 * configures an easy handle and drives it through a multi handle. Body data comes back through
 * OnData to Accept while curl_multi_perform runs. Failures are reported in the response's Error.
 */
#include "platform/http.h"

#include <memory>

#include <curl/curl.h>
#include <fmt/core.h>

namespace platform {
namespace {

constexpr long kConnectTimeoutSeconds = 10;
constexpr long kMaxRedirects = 5;
constexpr int kPollMilliseconds = 1000;

int StatusOf(CURL* handle) {
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
}

// A file has no status.
bool IsSuccess(int status) { return status == 0 || (status >= 200 && status < 300); }

// One request. It goes through curl's multi interface, whose wait can be broken off from another thread.
class Transfer {
public:
    // Holds only a reference, so the request must outlive the transfer.
    explicit Transfer(const HttpRequest& request) : _request(request) {
        Configure();
        curl_multi_add_handle(_multi.get(), _easy.get());
    }
    // Detached before the members are destroyed, which cleans up _easy first and _multi after it.
    ~Transfer() { curl_multi_remove_handle(_multi.get(), _easy.get()); }

    HttpResponse Run(const std::stop_token& stop) {
        const CURLcode result = Perform(stop);
        _response.Status = StatusOf(_easy.get());
        // Accept may have set an error already, which says more than curl's plain write error
        // would.
        if (!_response.Succeeded()) return _response;
        if (result != CURLE_OK) {
            _response.Error = curl_easy_strerror(result);
        } else if (!IsSuccess(_response.Status)) {
            _response.Error = fmt::format("HTTP status {}", _response.Status);
        }
        return _response;
    }

private:
    void Configure() {
        CURL* easy = _easy.get();
        curl_easy_setopt(easy, CURLOPT_URL, _request.Url.c_str());
        curl_easy_setopt(easy, CURLOPT_NOBODY, _request.IsHead ? 1L : 0L);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, _request.MayReadFiles ? "http,https,file" : "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        // An https request cannot be redirected down to http, and neither list allows file.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR,
                         _request.Url.starts_with("https:") ? "https" : "http,https");
        curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.0/8,::1");
        // In milliseconds, so that fractions count: 0.5 becomes 500. To curl, 0 means no limit.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(_request.TimeoutSeconds * 1000.0f));
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
        curl_easy_setopt(easy, CURLOPT_TCP_KEEPALIVE, 1L);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // A name look-up that hangs is left behind instead of being waited for.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnData);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    }

    CURLcode Perform(const std::stop_token& stop) {
        // Ends the poll below at once on a stop, which could otherwise go unnoticed for up to
        // kPollMilliseconds.
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(_multi.get()); });
        while (!stop.stop_requested()) {
            int count = 0;
            if (curl_multi_perform(_multi.get(), &count) != CURLM_OK) return CURLE_FAILED_INIT;
            // The count is of transfers still running. There is one handle, so 0 means that it has
            // ended and its result waits in the message queue.
            if (count == 0) {
                const CURLMsg* message = curl_multi_info_read(_multi.get(), &count);
                return message ? message->data.result : CURLE_FAILED_INIT;
            }
            curl_multi_poll(_multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
        }
        return CURLE_ABORTED_BY_CALLBACK;
    }

    static std::size_t OnData(char* data, std::size_t /*itemSize*/, std::size_t size, void* transfer) {
        return static_cast<Transfer*>(transfer)->Accept({data, size}) ? size : CURL_WRITEFUNC_ERROR;
    }

    bool Accept(std::string_view data) {
        // The headers come before the body, so the status is known here. An error page therefore
        // goes to Body even when OnData is set.
        if (_request.OnData && IsSuccess(StatusOf(_easy.get()))) return _request.OnData(data);
        // Checked before adding: with a limit of 1000 and 900 bytes held, a piece of 100 fits and
        // one of 101 ends the transfer.
        if (_response.Body.size() + data.size() > _request.MaxBodyBytes) {
            _response.Error = "The answer is too long";
            return false;
        }
        _response.Body += data;
        return true;
    }

    const HttpRequest& _request;
    HttpResponse _response;
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _multi{curl_multi_init(), curl_multi_cleanup};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace

HttpResponse Send(const HttpRequest& request, const std::stop_token& stop) {
    // Initialised once, even when several threads arrive together. A failure is kept too, and each
    // later call returns it.
    static const CURLcode setUp = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (setUp != CURLE_OK) return {.Error = curl_easy_strerror(setUp)};
    return Transfer(request).Run(stop);
}

engine::Task<HttpResponse> SendAsync(HttpRequest request) {
    // The job owns the request, so it does not depend on the caller's copy.
    return engine::State<engine::Tasks>().Run(
        [request = std::move(request)](const std::stop_token& stop) { return Send(request, stop); });
}

}  // namespace platform
