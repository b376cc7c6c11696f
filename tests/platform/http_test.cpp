#include "platform/http.h"

#include <gtest/gtest.h>

#include "support/loopback_server.h"

namespace platform {
namespace {

TEST(HttpTest, OnlyAWholeSuccessfulAnswerSucceeds) {
    LoopbackServer server;
    server.Serve("/fine", "hello");
    server.Stream("/silent", [] { return ""; });
    server.Stream("/endless", [] { return std::string(4096, 'x'); });

    const HttpResponse fine = Send({.Url = server.Url("/fine")}, {});
    EXPECT_TRUE(fine.Succeeded());
    EXPECT_EQ(fine.Body, "hello");
    EXPECT_EQ(Send({.Url = server.Url("/missing")}, {}).Error, "HTTP status 404");
    EXPECT_EQ(Send({.Url = server.Url("/endless")}, {}).Error, "The answer is too long");
    EXPECT_FALSE(Send({.Url = server.Url("/silent"), .TimeoutSeconds = 0.1f}, {}).Succeeded());
    EXPECT_FALSE(Send({.Url = "ftp://127.0.0.1/"}, {}).Succeeded());
}

TEST(HttpTest, ARequestWithoutATimeoutCanBeStopped) {
    LoopbackServer server;
    server.Stream("/silent", [] { return ""; });
    HttpResponse response;
    {
        const std::jthread client([&](const std::stop_token& stop) {
            response = Send({.Url = server.Url("/silent"), .TimeoutSeconds = 0.0f}, stop);
        });
        ASSERT_TRUE(Eventually([&] { return server.RequestCount("/silent") == 1; }));
    }
    EXPECT_FALSE(response.Succeeded());
}

}  // namespace
}  // namespace platform
