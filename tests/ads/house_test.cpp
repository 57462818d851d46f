// The house network's cards on the real templates: when the close button
// comes, what closing answers. The coin shop's video button is played in the
// game binary (tests/play/plays/coin_shop_video.play).
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "ads/AssignAdIds_Vorn.h"
#include "ads/HouseAdCard.h"
#include "ads/house_c_sdk.h"
#include "ads/house_network.h"
#include "menus/mainMenuScript.h"
#include "platform/engine/button.h"
#include "platform/engine/sound.h"
#include "platform/engine/store.h"
#include "platform/engine/visuals.h"
#include "platform/engine/world.h"
#include "tests/ads/ad_game.h"

namespace {

using ads_test::AdGame;

struct HouseGame {
    HouseGame() {
        t.game.store().set_int("privacy", 1);
        EXPECT_TRUE(t.game.load("MainMene")) << t.game.world().scenes().last_error();
        t.game.frames(2);
    }
    gb::GameObject* card(const char* name) { return t.game.find(std::string(name) + "(Clone)"); }
    AdGame t{true};
};

TEST(HouseCards, AnInterstitialCardClosesOnlyOnceItsCloseButtonIsThere) {
    HouseGame h;
    h.t.game.mixer().set_clip_length("ad_close", 0.16);  // as long as the file
    ASSERT_TRUE(AssignAdIds_Vorn::instance);
    ASSERT_TRUE(h.t.layer.interstitial_loaded(ads::Net::A));
    std::vector<ads::ShowResult> answers;
    h.t.layer.show_interstitial_on(ads::Net::A, [&](ads::ShowResult r) { answers.push_back(r); });
    h.t.game.frame();
    gb::GameObject* card = h.card("ad_house_card");
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->kept_across_loads());
    EXPECT_FALSE(h.t.layer.interstitial_ready());  // one full-screen ad at a time
    EXPECT_FALSE(h.t.game.find("ad_house_card(Clone)/Card/Close"));
    h.t.game.back();  // too early: the card stays
    EXPECT_TRUE(answers.empty());
    h.t.game.run_for(3.1);
    ASSERT_TRUE(h.t.game.tap("ad_house_card(Clone)/Card/Close"));
    EXPECT_EQ(answers, std::vector<ads::ShowResult>{ads::ShowResult::Finished});
    h.t.game.run_for(1);
    EXPECT_FALSE(h.card("ad_house_card"));
    EXPECT_TRUE(h.t.layer.interstitial_ready());  // the next one is loaded
    const auto& mixer = h.t.game.mixer();
    EXPECT_EQ(mixer.count(gb::RecordingMixer::Kind::Start, "ad_open"), 1u);
    EXPECT_EQ(mixer.count(gb::RecordingMixer::Kind::Start, "ad_close"), 1u);
    EXPECT_EQ(mixer.count(gb::RecordingMixer::Kind::Stop, "ad_close"), 0u);  // heard to its end
    EXPECT_EQ(h.t.game.world().script_errors(), 0) << h.t.game.world().last_script_error();
    // Network C's cards sit behind its string-event adapter.
    auto* c = dynamic_cast<ads::NetworkC*>(&h.t.layer.net(ads::Net::C));
    ASSERT_NE(c, nullptr);
    auto* c_sdk = dynamic_cast<ads::HouseCSdk*>(&c->sdk());
    ASSERT_NE(c_sdk, nullptr);
    for (const ads::HouseNetwork* house :
         {dynamic_cast<const ads::HouseNetwork*>(&h.t.layer.net(ads::Net::A)),
          dynamic_cast<const ads::HouseNetwork*>(&h.t.layer.net(ads::Net::B)), &c_sdk->cards()}) {
        ASSERT_NE(house, nullptr);
        EXPECT_FALSE(house->requests.empty());
        for (const auto& r : house->requests) EXPECT_TRUE(r.child_directed);
    }
}

TEST(HouseCards, AVideoClosedEarlyIsSkippedAndOneWatchedToTheEndFinishes) {
    // Network C's card answers through its strings ("REWARDAPPROVEDINFO|1", "HIDDENREWARDED").
    for (ads::Net n : {ads::Net::A, ads::Net::C})
        for (bool watch : {false, true}) {
            SCOPED_TRACE(std::string(ads::net_name(n)) + (watch ? " watched" : " closed early"));
            HouseGame h;
            std::vector<ads::ShowResult> answers;
            ASSERT_TRUE(h.t.layer.video_ready(n));
            h.t.layer.show_video_on(n, [&](ads::ShowResult r) { answers.push_back(r); });
            h.t.game.run_for(watch ? 7.0 : 2.5);
            if (!watch) {
                ASSERT_TRUE(h.t.game.find("ad_house_video(Clone)/Card/Close"));
                h.t.game.back();
            }
            h.t.game.frame();
            EXPECT_EQ(answers, std::vector<ads::ShowResult>{watch ? ads::ShowResult::Finished
                                                                  : ads::ShowResult::Skipped});
            EXPECT_EQ(h.t.game.mixer().count(gb::RecordingMixer::Kind::Start, "ad_reward"), watch ? 1u : 0u);
            EXPECT_TRUE(h.t.errors.reports.empty());
            EXPECT_TRUE(h.t.layer.video_ready(n));  // the next one is loaded
        }
}

TEST(HouseCards, ACardLeftForAnotherSceneStillAnswersOnce) {
    HouseGame h;
    int answers = 0;
    h.t.layer.show_interstitial_on(ads::Net::C, [&](ads::ShowResult) { ++answers; });
    h.t.game.frame();
    ASSERT_TRUE(h.t.game.load("levelSelecion"));
    h.t.game.run_for(3.2);
    ASSERT_TRUE(h.t.game.tap("ad_house_card(Clone)/Card/Close"));
    h.t.game.run_for(1);
    EXPECT_EQ(answers, 1);
}

}  // namespace

namespace {

struct Box {
    float x0, y0, x1, y1;
    bool overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// Where an object is drawn, in reference pixels (the canvas centre at 0,0;
// world units are 108 pixels).
std::optional<Box> box_of(const gb::GameObject& o) {
    gb::Vec2 size;
    float unit = 1;
    if (const auto* im = o.get<gb::UiImage>())
        size = im->size;
    else if (const auto* t = o.get<gb::Text>())
        size = t->box;
    else if (const auto* sp = o.get<gb::Sprite>()) {
        size = sp->size;
        unit = 108;
    } else
        return std::nullopt;
    const gb::Vec3 p = o.world_position(), s = o.world_scale();
    const float w = size.x * std::abs(s.x) * unit / 2, h = size.y * std::abs(s.y) * unit / 2;
    return Box{p.x * unit - w, p.y * unit - h, p.x * unit + w, p.y * unit + h};
}

// Buttons and labels of the running scene under the banner.
std::vector<std::string> covered_by_banner(gb::Game& game) {
    gb::GameObject* strip = game.find("ad_banner(Clone)/Strip");
    if (!strip) return {"no banner"};
    const Box banner = *box_of(*strip);
    std::vector<std::string> covered;
    game.world().visit_active([&](gb::GameObject& o) {
        if (o.kept_across_loads()) return true;
        const auto* text = o.get<gb::Text>();
        const bool matters = o.get<gb::Button>() || (text && !text->text.empty());
        if (auto b = box_of(o); matters && b && b->overlaps(banner)) covered.push_back(o.name());
        return true;
    });
    return covered;
}

TEST(HouseBanner, ShowsOnlyOnScreensThatAskAndCoversNoButtonOrLabelThere) {
    HouseGame h;
    h.t.remote.set("showAds", true);
    h.t.game.run_for(AssignAdIds_Vorn::kBannerRetry + 0.1);
    struct Case {
        const char* scene;
        int mode;  // mainMenuScript::Mode
        bool banner;
    };
    const Case cases[] = {
        {"MainMene", 0, true},       {"levelSelecion", 0, false}, {"orderScene", 1, true},
        {"Cake_selection", 1, true}, {"Cake_selection", 3, true}, {"parents_corner", 0, false},
        {"Selction", 0, true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.scene) + " mode " + std::to_string(k.mode));
        mainMenuScript::Mode = k.mode;
        ASSERT_TRUE(h.t.game.load(k.scene)) << h.t.game.world().scenes().last_error();
        h.t.game.run_for(2);
        EXPECT_EQ(h.t.game.find("ad_banner(Clone)/Strip") != nullptr, k.banner);
        if (k.banner) {
            EXPECT_EQ(covered_by_banner(h.t.game), std::vector<std::string>{});
        }
    }
    mainMenuScript::Mode = 0;
}

}  // namespace
