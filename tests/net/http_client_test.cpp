// The curl client against a loopback server that answers badly on purpose.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/net/curl_http_client.h"
#include "tests/net/net_test_support.h"
#include "tests/support/compressed_zeros.h"
#include "tests/support/loopback_server.h"

namespace gb {
namespace {

using test::compressed_zeros;
using test::LoopbackServer;
using test::wait_for;

// A route answering `make()` (made on the first request) with that
// Content-Encoding, in a type the server does not compress again.
template <class Make>
auto encoded(const char* encoding, Make make) {
    // The body and its flag are shared because the handler captures by value and is copied into
    // the server's route table. All copies then use one body, and call_once keeps requests on
    // different server threads from building it twice.
    auto body = std::make_shared<std::string>();
    auto once = std::make_shared<std::once_flag>();
    return [=](const httplib::Request&, httplib::Response& res) {
        // Built on demand because SetUp registers the routes again for each test, and most tests
        // do not ask for the 64 MB bodies.
        std::call_once(*once, [&] { *body = make(); });
        res.set_header("Content-Encoding", encoding);
        res.set_content(*body, "application/octet-stream");
    };
}

// A fresh server and client for each test, so no connection or answer carries over from one to the
// next. The routes are registered before the server starts, and a server that fails to start ends
// the test in SetUp.
class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& r = server_.routes();
        r.Get("/hello", [](const httplib::Request&, httplib::Response& res) { res.set_content("hello", "text/plain"); });
        r.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such page", "text/plain");
        });
        r.Get("/broken", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("oops", "text/plain");
        });
        // One byte a second, for a minute.
        r.Get("/drip", [this](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain", [this](size_t, httplib::DataSink& sink) {
                // Stops early when the client has hung up or the pause reports false, so that a
                // dropped request does not hold a server thread for the full minute.
                for (int i = 0; i < 60; ++i)
                    if (!sink.write("x", 1) || !server_.pause(1.0)) return false;
                sink.done();
                return true;
            });
        });
        // 64 MB without a length, then the same with one.
        auto big = [](size_t, httplib::DataSink& sink) {
            // 1024 chunks of 64 KB make 64 MB. Sent chunked, the answer carries no length, so the
            // client has to count bytes as they arrive; a failed write means it has given up and
            // ends the sending.
            std::string chunk(64 * 1024, 'a');
            for (int i = 0; i < 1024; ++i)
                if (!sink.write(chunk.data(), chunk.size())) return false;
            sink.done();
            return true;
        };
        r.Get("/big", [big](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("application/octet-stream", big);
        });
        r.Get("/big-announced", [](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(64u << 20, "application/octet-stream",
                                     [](size_t offset, size_t length, httplib::DataSink& sink) {
                                         // The provider is called again until the announced length
                                         // is used up, and length is what remains, so the last
                                         // chunk must not be larger than that.
                                         std::string chunk(std::min<size_t>(length, 64 * 1024), 'a');
                                         (void)offset;
                                         return sink.write(chunk.data(), chunk.size());
                                     });
        });
        // Zeros shrink about a thousandfold at best, so 64 MB travel as some 64 KB, well under the
        // 1 MB limit of quick(). The request can fail as too large only if the limit counts
        // decoded bytes.
        r.Get("/gzip-bomb", encoded("gzip", [] { return compressed_zeros(64u << 20, true); }));
        r.Get("/deflate-bomb", encoded("deflate", [] { return compressed_zeros(64u << 20, false); }));
        r.Get("/gzip-small", encoded("gzip", [] { return compressed_zeros(1000, true); }));
        r.Get("/to-hello", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
        r.Get("/to-file", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("file:///etc/passwd"); });
        r.Get("/to-ftp", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("ftp://127.0.0.1/x"); });
        r.Get("/to-gopher", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("gopher://127.0.0.1/x");
        });
        r.Get("/loop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
        ASSERT_TRUE(server_.start());
    }

    // Waits for the answer and returns the request even when the wait runs out, since a gtest
    // ASSERT cannot be used in a function that returns a value. Callers then see their own checks
    // fail too. The default limits are 20 s in all, 3 s of stalling and 1 MB of body.
    std::shared_ptr<HttpRequest> fetch(const std::string& url, HttpLimits limits = quick()) {
        auto req = client_.get(url, limits);
        EXPECT_TRUE(wait_for([&] { return req->done(); })) << url;
        return req;
    }
    // The stall limit leaves room for a loaded machine: a starved server must not look like a drip.
    static HttpLimits quick() { return {20.0, 3.0, 1u << 20}; }

    LoopbackServer server_;  // outlives the client, so the client's connections close first
    CurlHttpClient client_;
};

TEST_F(HttpClientTest, AnAnswerArrivesWholeAndIsReadOnTheCallingThread) {
    auto req = fetch(server_.url("/hello"));
    EXPECT_TRUE(req->ok()) << req->error();
    EXPECT_EQ(req->status(), 200);
    EXPECT_EQ(req->body(), "hello");
    EXPECT_TRUE(req->error().empty());
}

TEST_F(HttpClientTest, ACompressedAnswerIsDecoded) {
    auto req = fetch(server_.url("/gzip-small"));
    ASSERT_TRUE(req->ok()) << req->error();
    // The length is given because the expected bytes are zeros; a plain C string would end at the
    // first of them.
    EXPECT_EQ(req->body(), std::string(1000, '\0'));
}

TEST_F(HttpClientTest, ARedirectWithinHttpIsFollowed) {
    // The redirect names just a path, so the client has to resolve it against the address it asked
    // for.
    auto req = fetch(server_.url("/to-hello"));
    EXPECT_TRUE(req->ok()) << req->error();
    EXPECT_EQ(req->body(), "hello");
}

// A route and how it must fail. The status is that of the last answer received: 200 for a body
// broken off midway, 302 for a redirect that was not followed.
struct Hostile {
    const char* path;
    int status;          // what status() reports
    const char* reason;  // a word of the error
};

TEST_F(HttpClientTest, HostileAnswersFailWithTheUrlAndNoBody) {
    const Hostile cases[] = {
        {"/missing", 404, "HTTP 404"},
        {"/broken", 500, "HTTP 500"},
        {"/drip", 200, "stalled"},
        {"/big", 200, "larger than"},
        {"/big-announced", 200, "larger than"},
        {"/gzip-bomb", 200, "larger than"},
        {"/deflate-bomb", 200, "larger than"},
        {"/to-file", 302, "only http and https"},
        {"/to-ftp", 302, "only http and https"},
        {"/to-gopher", 302, "only http and https"},
        {"/loop", 302, "redirects"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto req = fetch(server_.url(c.path));
        EXPECT_FALSE(req->ok());
        // The oversized and slow routes deliver some bytes before they are cut off. That partial
        // body must be dropped, or a caller could take it for a whole answer.
        EXPECT_TRUE(req->body().empty());
        EXPECT_EQ(req->status(), c.status);
        // The error names the address that was asked for, even where a redirect to another one is
        // what failed.
        EXPECT_NE(req->error().find(server_.url(c.path)), std::string::npos) << req->error();
        EXPECT_NE(req->error().find(c.reason), std::string::npos) << req->error();
    }
}

TEST_F(HttpClientTest, TheTotalTimeoutEndsASlowAnswer) {
    // The drip is fast enough for this stall limit; only the whole-request limit stops it.
    HttpLimits limits{1.5, 30.0, 1u << 20};
    // The drip would take a minute, and a 30 s stall limit cannot act within 1.5 s. Under quick()
    // the same route fails as stalled although a byte comes each second, so stalling is judged by
    // speed and not by silence.
    auto req = fetch(server_.url("/drip"), limits);
    EXPECT_FALSE(req->ok());
    EXPECT_NE(req->error().find("timed out"), std::string::npos) << req->error();
}

TEST_F(HttpClientTest, AddressesThatAreNotHttpAreRefusedWithoutTouchingTheNetwork) {
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/", "gopher://127.0.0.1/", "", "hello",
                            "http://127.0.0.1/a b"}) {
        SCOPED_TRACE(url);
        // Calls get directly instead of fetch, because the refusal must be there when get returns,
        // with no waiting. The last address has an accepted scheme but a space in its path, so
        // more than the scheme is checked.
        auto req = client_.get(url, quick());
        ASSERT_TRUE(req->done());  // answered at once
        EXPECT_FALSE(req->ok());
        EXPECT_EQ(req->status(), 0);
        EXPECT_NE(req->error().find("refused"), std::string::npos) << req->error();
    }
}

TEST_F(HttpClientTest, NonsenseLimitsFallBackToSaneOnes) {
    // A negative total and a NaN stall limit are replaced by usable values. Taken literally, they
    // could end the request at once or defeat the comparison, since comparing with NaN is false.
    auto req = fetch(server_.url("/hello"), {-1.0, std::nan(""), 1u << 20});
    EXPECT_TRUE(req->ok()) << req->error();
    // A zero total and an enormous stall limit are replaced as well, but zero bytes is kept as a
    // real limit, so the five bytes of "hello" are already too many.
    req = fetch(server_.url("/hello"), {0.0, 1e300, 0});  // no byte allowed
    EXPECT_FALSE(req->ok());
    EXPECT_NE(req->error().find("larger than 0 bytes"), std::string::npos) << req->error();
}

TEST_F(HttpClientTest, ARefusedConnectionIsAnErrorWithoutStatus) {
    // Nothing listens on this port, so the connection fails before any HTTP answer and the status
    // stays 0.
    std::string url = "http://127.0.0.1:" + std::to_string(test::closed_loopback_port()) + "/x";
    auto req = fetch(url);
    EXPECT_FALSE(req->ok());
    EXPECT_EQ(req->status(), 0);
    EXPECT_NE(req->error().find(url), std::string::npos) << req->error();
}

TEST_F(HttpClientTest, ManyRequestsAtOnceEachGetTheirOwnAnswer) {
    std::vector<std::shared_ptr<HttpRequest>> reqs;
    for (int i = 0; i < 24; ++i)
        reqs.push_back(client_.get(server_.url(i % 3 == 2 ? "/missing" : "/hello"), {30.0, 10.0, 1024}));
    // Waits for the whole batch before reading. Every third request, 8 of the 24, goes to
    // "/missing", so an answer handed to the wrong request shows up as a wrong result at its
    // index.
    ASSERT_TRUE(wait_for([&] {
        for (auto& r : reqs)
            if (!r->done()) return false;
        return true;
    }));
    for (int i = 0; i < 24; ++i) {
        EXPECT_EQ(reqs[i]->ok(), i % 3 != 2) << i << ": " << reqs[i]->error();
        EXPECT_EQ(reqs[i]->body(), i % 3 != 2 ? "hello" : "") << i;
    }
}

TEST_F(HttpClientTest, ADroppedRequestDoesNotDisturbTheOthers) {
    // The returned pointer is dropped at once while the drip is still running. The client must
    // cope with a request that has no outside owner and still serve the next one.
    client_.get(server_.url("/drip"), {30.0, 30.0, 1u << 20});  // nobody keeps it
    auto req = fetch(server_.url("/hello"));
    EXPECT_TRUE(req->ok()) << req->error();
}

TEST(HttpClientWithoutLibcurl, RequestsFailNamingTheLibraryInsteadOfCrashing) {
    LoopbackServer server;
    server.routes().Get("/hello", [](const httplib::Request&, httplib::Response& res) { res.set_content("hello", "text/plain"); });
    ASSERT_TRUE(server.start());
    // The two stages at which loading can fail: the library is not found, or it loads but lacks
    // the functions needed. The server is up and would answer "/hello", so the failure comes from
    // the library alone.
    struct Case {
        const char* library;
        const char* reason;
    } cases[] = {
        {"libgb-no-such-curl.so.4", "libgb-no-such-curl.so.4 cannot be loaded"},
        {"libz.so.1", "libz.so.1 has no function curl_global_init"},  // a library, but not libcurl
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.library);
        // Construction has to succeed even with an unusable library; the failure is reported
        // through the requests made afterwards.
        CurlHttpClient client(c.library);
        auto first = client.get(server.url("/hello"));
        auto probe = client.head(server.url("/hello"));
        ASSERT_TRUE(wait_for([&] { return first->done() && probe->done(); }));
        // Once the loading has failed, later requests are answered at once.
        auto later = client.get(server.url("/hello"));
        ASSERT_TRUE(later->done());
        // The HEAD request is converted to the base pointer because the elements of a braced list
        // must share one type.
        for (const auto& req : {first, std::shared_ptr<HttpRequest>(probe), later}) {
            EXPECT_FALSE(req->ok());
            EXPECT_EQ(req->status(), 0);
            EXPECT_TRUE(req->body().empty());
            EXPECT_NE(req->error().find(server.url("/hello")), std::string::npos) << req->error();
            EXPECT_NE(req->error().find(c.reason), std::string::npos) << req->error();
        }
    }
}

TEST(HttpClientShutdown, RequestsInFlightAreAnsweredWhenTheClientGoes) {
    LoopbackServer server;
    server.routes().Get("/slow", [&server](const httplib::Request&, httplib::Response& res) {
        server.pause(30.0);
        res.set_content("late", "text/plain");
    });
    ASSERT_TRUE(server.start());
    std::vector<std::shared_ptr<HttpRequest>> reqs;
    {
        // The inner block destroys the client while four requests are pending, and the server,
        // declared outside, is still running. The limits of 60 s outlast the route's 30 s pause,
        // so no timeout can be what ends them.
        CurlHttpClient client;
        for (int i = 0; i < 4; ++i) reqs.push_back(client.get(server.url("/slow"), {60.0, 60.0, 1024}));
    }
    for (auto& r : reqs) {
        // Checked without waiting: the client's destructor must have answered the requests before
        // it returned. They stay readable because the vector shares their ownership.
        ASSERT_TRUE(r->done());
        EXPECT_FALSE(r->ok());
        EXPECT_NE(r->error().find("shut down"), std::string::npos) << r->error();
    }
}

}  // namespace
}  // namespace gb
