#include "platform/http.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include "platform/temp_folder.h"
#include "support/loopback_server.h"

namespace platform {
namespace {

// Signed by nobody but itself, for 127.0.0.1, until 2126.
constexpr std::string_view kCertificate = R"(-----BEGIN CERTIFICATE-----
MIIBjzCCATagAwIBAgIUWy2SZOGuJstYnPBvFJWjfCiDT2EwCgYIKoZIzj0EAwIw
FDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTI2MTIyOTA3MjYxOFoYDzIxMjYxMjA1
MDcyNjE4WjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjO
PQMBBwNCAATJCi7nOT9RfHJppjftml56Y40XrlSRZi0ZaERm69MfgUSdRuWeZsw/
Oueh75EkTUIVjv+HJC/DNs/jdBrl9bDdo2QwYjAdBgNVHQ4EFgQU69q0OwME27b5
nNMuYGDrTe0YXk4wHwYDVR0jBBgwFoAU69q0OwME27b5nNMuYGDrTe0YXk4wDwYD
VR0TAQH/BAUwAwEB/zAPBgNVHREECDAGhwR/AAABMAoGCCqGSM49BAMCA0cAMEQC
IEjTU3cLCXBoF8cYcPGJDrbU5WZEdkBu6T9pjRvNik3fAiAjSzkqxT2R+3KdsRue
UFilGS/LKL+GLYT/Ut3h6x7GsQ==
-----END CERTIFICATE-----
)";
constexpr std::string_view kPrivateKey = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQglVbnMm5HdXx+bshA
heLmZDbkkmyAtEhHXjjHNwin8N2hRANCAATJCi7nOT9RfHJppjftml56Y40XrlSR
Zi0ZaERm69MfgUSdRuWeZsw/Oueh75EkTUIVjv+HJC/DNs/jdBrl9bDd
-----END PRIVATE KEY-----
)";

// A server on 127.0.0.1 that answers every path with `answer`.
class Serving {
public:
    Serving(httplib::Server& server, const httplib::Server::Handler& answer) : _server(server) {
        _server.Get(".*", answer);
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::jthread([this] { _server.listen_after_bind(); });
        EXPECT_TRUE(Eventually([this] { return _server.is_running(); }));
    }
    ~Serving() { _server.stop(); }

    std::string Url(std::string_view scheme) const { return fmt::format("{}://127.0.0.1:{}/", scheme, _port); }

private:
    httplib::Server& _server;
    int _port = 0;
    std::jthread _thread;
};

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

TEST(HttpTest, OnlyTheConfigurationReadsAFileAndNoRedirectionLeadsToOne) {
    const TempFolder folder;
    folder.Write("secret.txt", "mine");
    const std::string file = "file://" + (folder / "secret.txt").string();
    EXPECT_EQ(Send({.Url = file, .MayReadFiles = true}, {}).Body, "mine");
    EXPECT_FALSE(Send({.Url = file}, {}).Succeeded());

    httplib::Server server;
    const Serving redirecting(
        server, [&file](const httplib::Request&, httplib::Response& response) { response.set_redirect(file); });
    const HttpResponse redirected = Send({.Url = redirecting.Url("http"), .MayReadFiles = true}, {});
    EXPECT_FALSE(redirected.Succeeded());
    EXPECT_EQ(redirected.Body.find("mine"), std::string::npos);
}

TEST(HttpTest, AServerWhoseCertificateIsNotTrustedIsRefused) {
    const TempFolder folder;
    folder.Write("certificate.pem", kCertificate);
    folder.Write("key.pem", kPrivateKey);
    httplib::SSLServer server((folder / "certificate.pem").c_str(), (folder / "key.pem").c_str());
    ASSERT_TRUE(server.is_valid());
    int answered = 0;
    const Serving secure(server, [&answered](const httplib::Request&, httplib::Response& response) {
        ++answered;
        response.set_content("{}", "application/json");
    });
    const HttpResponse response = Send({.Url = secure.Url("https")}, {});
    EXPECT_FALSE(response.Succeeded());
    EXPECT_EQ(response.Status, 0);
    EXPECT_EQ(answered, 0);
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
