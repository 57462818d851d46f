// The connectivity check over the real probe (an HTTP round trip) against a
// loopback server: a quick answer is yes; a closed port is no at once; a
// host that never answers is no after the time-out, not later.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "ads/CheckInternetConnectivity_Vorn.h"
#include "platform/net/curl_http_client.h"
#include "platform/net/http_network_probe.h"
#include "tests/ads/ad_game.h"
#include "tests/support/loopback_server.h"

namespace {

using ads_test::AdGame;

struct Outcome {
    std::optional<bool> answer;
    bool ping_done = false;
    int frames = 0;
};

// Asks once and runs frames until the answer comes. `paced`: each frame
// lasts as long as it says (1/60 s), so the other thread's answer has its
// real time to arrive.
Outcome check(const std::string& url, bool paced) {
    gb::CurlHttpClient client;
    gb::HttpNetworkProbe probe(client, url);
    AdGame t{AdGame::Setup{.network_probe = &probe}};
    t.start_service();
    auto* checker = CheckInternetConnectivity_Vorn::_instance.get();
    EXPECT_NE(checker, nullptr);
    Outcome out;
    if (!checker) return out;
    checker->CheckInternetConnection([&](bool yes, const std::shared_ptr<gb::Ping>& ping) {
        out.answer = yes;
        out.ping_done = ping && ping->done();
    });
    for (; !out.answer && out.frames < 600; ++out.frames) {
        if (paced) std::this_thread::sleep_for(std::chrono::microseconds(16667));
        t.game.frame();
    }
    return out;
}

// Frames a check waits before it gives up (one second at 60 frames a second).
constexpr int kTimeOutFrames = 60;

TEST(ConnectivityOverHttp, AQuickAnswerIsYesAndAClosedPortIsNoBeforeTheTimeOut) {
    gb::test::LoopbackServer server;
    server.routes().Get("/ping", [](const httplib::Request&, httplib::Response& res) { res.status = 204; });
    ASSERT_TRUE(server.start());
    const Outcome quick = check(server.url("/ping"), true);
    EXPECT_EQ(quick.answer, std::optional<bool>(true));
    EXPECT_TRUE(quick.ping_done);
    EXPECT_LT(quick.frames, kTimeOutFrames);

    const Outcome closed =
        check("http://127.0.0.1:" + std::to_string(gb::test::closed_loopback_port()) + "/", true);
    EXPECT_EQ(closed.answer, std::optional<bool>(false));
    EXPECT_TRUE(closed.ping_done);  // refused, not timed out
    EXPECT_LT(closed.frames, kTimeOutFrames);
}

TEST(ConnectivityOverHttp, AHostThatNeverAnswersIsNoAfterTheTimeOutWhateverTheFrameRate) {
    gb::test::LoopbackServer server;
    server.routes().Get("/ping", [&](const httplib::Request&, httplib::Response& res) {
        server.pause(30);  // until the server stops
        res.status = 204;
    });
    ASSERT_TRUE(server.start());
    const Outcome silent = check(server.url("/ping"), false);
    EXPECT_EQ(silent.answer, std::optional<bool>(false));
    EXPECT_FALSE(silent.ping_done);
    // One second of waiting (60 frames of 1/60 s, and the poll that crosses
    // it), not one frame time per poll (three times as long).
    EXPECT_GE(silent.frames, kTimeOutFrames - 1);
    EXPECT_LT(silent.frames, kTimeOutFrames * 3 / 2);
    server.stop();
}

}  // namespace
