// The clips cache over real HTTP: the game's libcurl client against a
// loopback server, answering well, then with an oversized clip and a
// compressed bomb in the middle of an update.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "ads/promotion/GifCrossPromotionHandler_Vorn.h"
#include "platform/net/curl_http_client.h"
#include "tests/promotion/promo_fakes.h"
#include "tests/support/compressed_zeros.h"
#include "tests/support/loopback_server.h"

using namespace promo_test;
using Gif = GifCrossPromotionHandler_Vorn;

namespace {

class PromotionOverHttp : public ::testing::Test {
protected:
    void SetUp() override {
        clip = read_file(std::filesystem::path(GB_SOURCE_DIR) / "assets/videos/maker_clip.mkv");
        // Unpacks to 64 << 20 = 67,108,864 zeros, while the body sent stays far smaller, so a
        // limit on the received bytes alone would not catch it.
        bomb = gb::test::compressed_zeros(64u << 20, true);
        auto& r = server.routes();
        // Reads descriptor_text when the request comes, so a test publishes a new version by
        // assigning the string. Do that only between refreshes, since the server answers while the
        // game runs.
        r.Get("/descriptor.json", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(descriptor_text, "application/json");
        });
        // The name in the address picks the answer: "huge" gives 20 << 20 = 20,971,520 bytes,
        // "bomb" the compressed body, and any other name, such as "donut", the real clip.
        r.Get(R"(/clips/(\w+)\.mkv)", [this](const httplib::Request& req, httplib::Response& res) {
            std::string name = req.matches[1];
            if (name == "huge")
                res.set_content(std::string(20u << 20, 'x'), "application/octet-stream");
            else if (name == "bomb") {
                res.set_header("Content-Encoding", "gzip");
                res.set_content(bomb, "application/octet-stream");
            } else
                res.set_content(clip, "application/octet-stream");
        });
        // A fatal failure here makes gtest skip the test body, which could not work without the
        // server.
        ASSERT_TRUE(server.start());
        world = std::make_unique<PromoWorld>("http", false);
        world->game->world().add_system(client);
        world->config.set("gifAdsDropboxLink", server.url("/descriptor.json"));
    }
    // Frees the world while client and server still exist. The order of the members would do the
    // same, as they are destroyed last to first, so keep that order.
    void TearDown() override { world.reset(); }

    // The splash's refresh, with the game clock at about real time (the
    // client answers on its own thread, in real time).
    bool refresh() {
        auto script = std::dynamic_pointer_cast<Gif>(world->game->registry().create("GifCrossPromotionHandler_Vorn"));
        script->SplashLoadCrossPromotion = true;
        world->game->world().create("CrossPromotion").add_component(script);
        world->game->frame();
        // At most 1800 frames with 16 ms of sleep each, about 29 s, so a stuck refresh ends in
        // false instead of hanging the test.
        for (int i = 0; i < 60 * 30 && Gif::isLooding; ++i) {
            world->game->frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
        return !Gif::isLooding;
    }
    std::string app(const char* clip_name, const char* id) {
        // Joins the JSON without escaping, so neither argument may hold a quote or a backslash.
        return std::string(R"({"AppTitle": "A", "IconUrl": ")") + server.url("/clips/") + clip_name + R"(.mkv", "Id": ")" + id + "\"}";
    }

    gb::test::LoopbackServer server;  // outlives the client
    gb::CurlHttpClient client;        // outlives the world
    std::unique_ptr<PromoWorld> world;
    std::string clip, bomb, descriptor_text;
};

}  // namespace

TEST_F(PromotionOverHttp, CachesTheClipsAndKeepsThemWholeThroughAHostileUpdate) {
    descriptor_text = R"({"Version": 1, "AppsList-Android": [)" + app("donut", "com.maker.donut") + "," +
                      app("pizza", "com.maker.pizza") + "]}";
    ASSERT_TRUE(refresh());
    ASSERT_EQ(Gif::videoLinks.size(), 2u);
    EXPECT_EQ(read_file(Gif::videoLinks[1]), clip);
    auto before = snapshot(world->data / "promotion");

    // Both rounds offer version 2: the first is refused, the cache stays at 1, and the second
    // counts as an update again. The good taco clip comes first in the list, so it must not slip
    // into the cache either.
    for (const char* hostile : {"huge", "bomb"}) {
        Gif::reset_shared();
        descriptor_text = R"({"Version": 2, "AppsList-Android": [)" + app("taco", "com.maker.taco") + "," +
                          app(hostile, "com.maker.evil") + "]}";
        ASSERT_TRUE(refresh()) << hostile;
        EXPECT_EQ(snapshot(world->data / "promotion"), before) << hostile;
        EXPECT_EQ(Gif::videoLinks.size(), 2u) << hostile;
        EXPECT_EQ(Gif::imagesList[0].bundleId, "com.maker.donut") << hostile;
    }
}
