/*
 * Tells a working internet connection from a mere network: the device's own state is asked first,
 * then a HEAD request to the platform's connectivity address is awaited, and its outcome picks the
 * callback.
 */
#include "game/services/connection/reachable_and_web_connection_checker.h"

#include "platform/device.h"
#include "platform/http.h"

namespace Sources::ZentroPresenter {
namespace {

constexpr int kFirstGoodStatus = 200;
constexpr int kLastGoodStatus = 399;

}  // namespace

std::string ReachableAndWebConnectionChecker::PrimeUrl() { return platform::Device().ConnectivityUrl; }

Routine ReachableAndWebConnectionChecker::Check(std::function<void()> success, std::function<void()> failed) {
    if (!platform::Device().IsReachable()) {
        failed();
        co_return;
    }
    const auto probe = platform::SendAsync({.Url = PrimeUrl(), .IsHead = true, .TimeoutSeconds = TimeoutSeconds});
    const platform::HttpResponse response = co_await probe;
    // Redirects count as good too: 301 passes, while 404 fails unless the response itself reports
    // success.
    const bool hasGoodStatus = response.Status >= kFirstGoodStatus && response.Status <= kLastGoodStatus;
    (response.Succeeded() || hasGoodStatus ? success : failed)();
}

}  // namespace Sources::ZentroPresenter
