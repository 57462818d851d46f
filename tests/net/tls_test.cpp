// Peer verification is on: a server whose certificate nobody vouches for is
// not talked to, even on this machine.
#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/net/curl_http_client.h"
#include "tests/net/net_test_support.h"

namespace gb {
namespace {

namespace fs = std::filesystem;

// Makes a self-signed certificate, serves it over HTTPS on the loopback address and checks that
// CurlHttpClient refuses the connection, hands over no body and names both the address and the
// certificate in its error.
TEST(Tls, ASelfSignedServerIsRefused) {
    char pattern[] = "/tmp/gb_tls_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    fs::path dir = pattern;
    std::string cert = (dir / "cert.pem").string(), key = (dir / "key.pem").string();
    std::string make = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 "
                       "-addext subjectAltName=IP:127.0.0.1 -keyout " + key + " -out " + cert + " >/dev/null 2>&1";
    if (std::system(make.c_str()) != 0) {
        // GTEST_SKIP returns from the test, so the folder has to be removed before it.
        fs::remove_all(dir);
        GTEST_SKIP() << "no openssl command to make a certificate";
    }
    httplib::SSLServer server(cert.c_str(), key.c_str());
    ASSERT_TRUE(server.is_valid());
    server.Get("/", [](const httplib::Request&, httplib::Response& res) { res.set_content("secret", "text/plain"); });
    int port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    std::thread thread([&] { server.listen_after_bind(); });
    ASSERT_TRUE(test::wait_for([&] { return server.is_running(); }, 5.0));
    {
        CurlHttpClient client;
        std::string url = "https://127.0.0.1:" + std::to_string(port) + "/";
        auto req = client.get(url, {20.0, 10.0, 1024});
        ASSERT_TRUE(test::wait_for([&] { return req->done(); }));
        EXPECT_FALSE(req->ok());
        EXPECT_TRUE(req->body().empty());
        EXPECT_NE(req->error().find(url), std::string::npos) << req->error();
        EXPECT_NE(req->error().find("certificate"), std::string::npos) << req->error();
    }
    // stop makes listen_after_bind return, without which join would wait forever. The thread uses
    // server by reference, so it must be joined before server is destroyed.
    server.stop();
    thread.join();
    fs::remove_all(dir);
}

}  // namespace
}  // namespace gb
