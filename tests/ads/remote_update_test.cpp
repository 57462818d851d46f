// The remote update end to end: the document comes from a loopback server
// while the game runs, and the update waits for it.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>

#include "ads/AssignAdIds_Vorn.h"
#include "platform/engine/store.h"
#include "platform/net/curl_http_client.h"
#include "platform/net/remote_config_service.h"
#include "tests/ads/ad_game.h"
#include "tests/net/net_test_support.h"
#include "tests/support/loopback_server.h"

namespace {

using ads_test::AdGame;

const std::filesystem::path kDefaults =
    std::filesystem::path(GB_SOURCE_DIR) / "assets/config/remote_defaults.json";

struct Answer {
    int status = 200;
    std::string body;
};

TEST(RemoteUpdate, WaitsForTheFetchAndCopiesOnlyAHigherCounter) {
    // This is the inside of a JSON object without its braces. Each body puts its own counter in
    // front and adds the closing brace, so the rows with these values differ only in counter or
    // status.
    const std::string values = R"("menu_ads_sequence": 2, "Show_CB": 1, "admobRewarded": "remote-video")";
    struct Case {
        const char* name;
        Answer answer;
        bool applied;
    };
    // The stored counter is 5, so 6 is applied while 5 and 4 are not. Most of the refused bodies
    // carry a 9, which would win if it were accepted. The oversized one has over 307200 bytes
    // against a cap of 262144. The binary one needs its explicit length of 26, because a zero byte
    // sits fourth and would end a plain literal there.
    const Case cases[] = {
        {"higher", {200, R"({"updateCounter": 6, )" + values + "}"}, true},
        {"equal", {200, R"({"updateCounter": 5, )" + values + "}"}, false},
        {"lower", {200, R"({"updateCounter": 4, )" + values + "}"}, false},
        {"an error page", {503, R"({"updateCounter": 9, )" + values + "}"}, false},
        {"not JSON", {200, R"({"updateCounter": 9, )"}, false},
        {"not an object", {200, "[9, 2, 1]"}, false},
        {"a counter of the wrong type", {200, R"({"updateCounter": "9", )" + values + "}"}, false},
        {"a counter out of range", {200, R"({"updateCounter": 99999999999, )" + values + "}"}, false},
        {"over the size cap",
         {200, R"({"updateCounter": 9, "x": ")" + std::string(300 * 1024, 'x') + "\"}"},
         false},
        {"binary", {200, std::string("\x1f\x8b\x08\x00\xff\xfe{\"updateCounter\": 9}", 26)}, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // The server's handler reads this flag while the test thread runs the game, hence the
        // atomic. It is declared before the server so that it is destroyed after it.
        std::atomic<bool> release{false};
        gb::test::LoopbackServer server;
        server.routes().Get("/remote.json", [&](const httplib::Request&, httplib::Response& res) {
            // The answer is held back until the test releases it. The loop also ends when pause
            // returns false, so a test that stops early does not leave the handler waiting for the
            // flag.
            while (!release && server.pause(0.01)) {
            }
            res.status = k.answer.status;
            res.set_content(k.answer.body, "application/json");
        });
        ASSERT_TRUE(server.start());
        gb::CurlHttpClient client;
        gb::RemoteConfigService config(
            {kDefaults, {}, server.url("/remote.json"), {10.0, 5.0, 256 * 1024}, nullptr});
        // The game keeps a pointer to the config, so the config is declared first and outlives it.
        AdGame t{AdGame::Setup{.remote_config = &config}};
        gb::Store& s = t.game.store();
        s.set_int("updateCounter", 5);
        config.fetch(&client);  // as the game opens
        t.start_service();

        // 3 s on, the document is still on its way: the update waits for it.
        t.game.run_for(AssignAdIds_Vorn::kRemoteUpdateDelay + 0.5);
        // If the fetch had already ended, the unchanged counter below would say nothing about
        // waiting.
        ASSERT_TRUE(config.fetching());
        EXPECT_EQ(s.get_int("updateCounter"), 5);
        release = true;
        // Frames run inside the condition, so the game keeps going while the document arrives. The
        // two frames after it give the update its chance to run.
        ASSERT_TRUE(gb::test::wait_for([&] {
            t.game.frame();
            return !config.fetching();
        }));
        t.game.frames(2);

        // The update is all or nothing: a refused document leaves the counter at 5 and writes none
        // of the other values, and the Menu order stays at 0.
        EXPECT_EQ(s.get_int("updateCounter"), k.applied ? 6 : 5);
        EXPECT_EQ(s.has_key("menu_ads_sequence"), k.applied);
        EXPECT_EQ(s.get_string("admobRewarded"), k.applied ? "remote-video" : "");
        EXPECT_EQ(AssignAdIds_Vorn::instance->CB_Promotion, k.applied);
        EXPECT_EQ(AssignAdIds_Vorn::instance->sequence_of(Adspref::Menu), k.applied ? 2 : 0);

        // Once per start: a later look at the same document changes nothing more.
        s.set_int("updateCounter", 1);
        // With the counter lowered to 1, the document's 6 is higher again. The value stays at 1
        // only because the update does not run a second time.
        t.game.run_for(5);
        EXPECT_EQ(s.get_int("updateCounter"), 1);
    }
}

TEST(RemoteUpdate, WithNothingToFetchItRunsAtThreeSeconds) {
    gb::RemoteConfigService config({kDefaults, {}, "", {}, nullptr});
    config.set("updateCounter", 2);  // as a document kept from an earlier start would
    AdGame t{AdGame::Setup{.remote_config = &config}};
    t.start_service();
    // The two runs stop 0.1 s before and 0.1 s after the delay. No counter is stored at first, and
    // the document's 2 counts as higher than a missing one.
    t.game.run_for(AssignAdIds_Vorn::kRemoteUpdateDelay - 0.1);
    EXPECT_FALSE(t.game.store().has_key("updateCounter"));
    t.game.run_for(0.2);
    EXPECT_EQ(t.game.store().get_int("updateCounter"), 2);
}

}  // namespace
