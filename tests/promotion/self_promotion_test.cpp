// The still-picture promotion: nothing while "showAds" is off, a cached
// picture shown at once, this game never promoted, an empty list showing
// nothing, and its buttons opening the store page only behind the gate.
#include <gtest/gtest.h>

#include "ads/promotion/SelfCrossPromotionHandler.h"
#include "ads/promotion/promotion_settings.h"
#include "core/ParentalGate.h"
#include "core/persistent_keys.h"
#include "menus/ParentsCornerButton.h"
#include "platform/engine/button.h"
#include "platform/engine/live_pictures.h"
#include "platform/engine/store.h"
#include "tests/promotion/promo_fakes.h"

using namespace promo_test;
using Self = SelfCrossPromotionHandler;

namespace {

constexpr const char* kStillLink = "https://promo.test/stills.json";

// A game with the still-picture promotion, which a test can start and stop several times on the
// same data folder. Since the folder lives as long as w, a second start() sees what the first one
// cached.
struct StillPromo {
    explicit StillPromo(const std::string& tag) : w(tag) {
        // The link and the privacy value are set before the scene loads, so they are in place from
        // its first frame. Loading must also come before start(), which looks up ParentsButton.
        w.config.set("loadingScreenLink", std::string(kStillLink));
        // The bytes of a real PNG, so that a served picture can be decoded and shown.
        picture = read_file(std::filesystem::path(GB_SOURCE_DIR) / "assets/pictures/fixture_cookie.png");
        w.game->store().set_int(keys::privacy, 1);
        w.game->load("MainMene");
        w.game->frames(2);
    }

    // A promotion window with its picture and two buttons, as a scene would hold it.
    Self* start() {
        // Builds the window, runs one second of game time and returns the script. The pointer is
        // borrowed from the world, so it must not be used after stop(); tests take a new one from
        // the next start().
        gb::World& world = w.game->world();
        gb::GameObject& root = world.create("StillPromo");
        root.add<gb::Canvas>().order = 150;
        gb::GameObject& image = world.create("PromoImage", &root);
        image.add<gb::UiImage>().size = {400, 400};
        for (const char* name : {"PlayBtn", "OkBtn"}) {
            gb::GameObject& b = world.create(name, &root);
            b.add<gb::UiImage>().size = {150, 150};
            // The button gets no method here; the tests check that the script fills it in.
            b.add<gb::Button>();
        }
        auto s = std::dynamic_pointer_cast<Self>(w.game->registry().create("SelfCrossPromotionHandler"));
        s->PromoImage = image.ref();
        s->PlayBtn = world.find("StillPromo/PlayBtn")->ref();
        s->OkBtn = world.find("StillPromo/OkBtn")->ref();
        // Borrows the gate already set on the parents' corner button, so the promotion opens the
        // same one.
        s->gate = w.game->find("ParentsButton")->get<ParentsCornerButton>()->gate;
        // Added last, when its references are set, so the script never runs half wired.
        root.add_component(s);
        w.game->run_for(1);
        return s.get();
    }
    void stop() {
        w.game->world().destroy_by_name("StillPromo");
        w.game->frames(2);
        // The flag is static and outlives the destroyed object, so it is cleared by hand to let
        // the next start() check for updates again.
        Self::_updatesChecked = false;  // a new run
    }
    bool image_shown() {
        gb::GameObject* o = w.game->world().find("StillPromo/PromoImage");
        // A missing object counts as not shown, just like an inactive one.
        return o && o->active();
    }

    PromoWorld w;
    std::string picture;
};

}  // namespace

TEST(SelfCrossPromotion, WithShowAdsOffItShowsAndDownloadsNothing) {
    StillPromo p("still_off");
    p.w.config.set("showAds", false);
    // A good list is served on purpose: if the script did ask, the request would show up in asked,
    // and the missing folder proves that nothing was stored either.
    p.w.http.serve(kStillLink, descriptor(1, {{"Donut", "https://m.test/d.png", "com.maker.donut"}}));
    p.start();
    EXPECT_TRUE(p.w.http.asked.empty());
    EXPECT_FALSE(p.image_shown());
    EXPECT_FALSE(std::filesystem::exists(p.w.data / "promotion"));
}

TEST(SelfCrossPromotion, ShowsACachedPictureNeverThisGameAndOpensTheStoreOnlyBehindTheGate) {
    StillPromo p("still_show");
    // This game stands first in the list, so a handler that simply took the first entry would fail
    // the checks below.
    p.w.http.serve(kStillLink, descriptor(1, {{"Glimmerbake", "https://m.test/self.png", std::string(promotion::kOwnAppId)},
                                              {"Donut", "https://m.test/d.png", "com.maker.donut"}}));
    p.w.http.serve("https://m.test/self.png", p.picture);
    p.w.http.serve("https://m.test/d.png", p.picture);
    Self* s = p.start();
    // The picture of this game is served, so a count of 0 means it was skipped and not that it
    // failed to load.
    EXPECT_EQ(p.w.http.count_asked("https://m.test/self.png"), 0);
    EXPECT_TRUE(p.image_shown());
    EXPECT_EQ(s->id, "com.maker.donut");
    const auto* live = gb::LivePictures::of(p.w.game->world())->find(s->picture_name());
    ASSERT_NE(live, nullptr);
    EXPECT_GT(live->w, 0);

    // Both buttons now open the store page of the app shown, after the gate.
    gb::Button* ok = p.w.game->find("StillPromo/OkBtn")->get<gb::Button>();
    EXPECT_EQ(ok->method, "OpenStore");
    ASSERT_TRUE(p.w.game->tap("StillPromo/PlayBtn"));
    p.w.game->frames(2);
    // The tap alone must open nothing; the link may only follow once the gate is answered.
    EXPECT_TRUE(p.w.game->host().opened_urls.empty());
    gb::GameObject* g = p.w.game->find("parental_gate(Clone)");
    ASSERT_NE(g, nullptr);
    // Types the expected digits one key at a time, with a frame between taps; a 7 in the challenge
    // taps Key7.
    for (int d : g->get<ParentalGate>()->challenge()) {
        ASSERT_TRUE(p.w.game->tap("Key" + std::to_string(d)));
        p.w.game->frame();
    }
    p.w.game->frames(2);
    ASSERT_EQ(p.w.game->host().opened_urls.size(), 1u);
    EXPECT_EQ(p.w.game->host().opened_urls[0], promotion::store_link("com.maker.donut"));

    // The next start shows the cache at once and asks again only for a newer list.
    p.stop();
    p.w.http.asked.clear();
    // Offline and with the request log cleared, the picture can only come from disk.
    p.w.probe.online = false;
    s = p.start();
    EXPECT_TRUE(p.image_shown());
    EXPECT_EQ(s->id, "com.maker.donut");
    EXPECT_TRUE(p.w.http.asked.empty());
}

TEST(SelfCrossPromotion, TheSameVersionChangesNothingAndAnEmptyListShowsNothing) {
    StillPromo p("still_versions");
    p.w.http.serve(kStillLink, descriptor(1, {{"Donut", "https://m.test/d.png", "com.maker.donut"}}));
    p.w.http.serve("https://m.test/d.png", p.picture);
    p.start();
    p.stop();
    // Taken after stop(), this is the cache written for version 1, and it must be byte for byte
    // the same after the next run.
    auto before = snapshot(p.w.data / "promotion");
    p.w.http.asked.clear();
    // The content differs but the version is still 1, so Pizza must be ignored. Its picture is not
    // served, because it should never be requested.
    p.w.http.serve(kStillLink, descriptor(1, {{"Pizza", "https://m.test/p.png", "com.maker.pizza"}}));
    Self* s = p.start();
    EXPECT_EQ(snapshot(p.w.data / "promotion"), before);
    EXPECT_EQ(s->id, "com.maker.donut");
    // Comparing the whole log shows that the list was fetched once and no picture after it.
    EXPECT_EQ(p.w.http.asked, std::vector<std::string>{kStillLink});

    // A newer list without apps replaces the set, and the picture goes: nothing to show.
    p.stop();
    p.w.http.serve(kStillLink, descriptor(2, {}));
    s = p.start();
    EXPECT_FALSE(p.image_shown());
    EXPECT_TRUE(s->id.empty());
    // Only regular files are counted, so one file is left in the folder once the picture is gone.
    EXPECT_EQ(snapshot(p.w.data / "promotion/stills").size(), 1u);
}
