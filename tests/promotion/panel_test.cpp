// The promotion panel on the real main menu: opened by "More games" in the
// exit panel, the maker's clip first, a cached app every 30 s, and no link
// out before the parental gate is answered.
#include <gtest/gtest.h>

#include "ads/promotion/GifCrossPromotionHandler_Vorn.h"
#include "ads/promotion/promotion_settings.h"
#include "core/ParentalGate.h"
#include "core/persistent_keys.h"
#include "platform/engine/live_pictures.h"
#include "platform/engine/store.h"
#include "platform/services/link_settings.h"
#include "tests/promotion/promo_fakes.h"

using namespace promo_test;
using Gif = GifCrossPromotionHandler_Vorn;

namespace {

// Instances carry the "(Clone)" suffix, and the longer paths below start with this same name.
constexpr const char* kPanel = "promotion_panel(Clone)";

void open_panel(gb::Game& g) {
    g.store().set_int(keys::privacy, 1);
    g.store().set_int(keys::rateus, 1);
    ASSERT_TRUE(g.load("MainMene"));
    g.frames(3);
    g.back();  // the exit panel, where "More games" is
    g.frames(2);
    ASSERT_TRUE(g.tap("MoreGamesButton"));
    g.frames(2);
    ASSERT_NE(g.find(kPanel), nullptr);
}

// Null when the panel is closed. The pointer belongs to the scene, so fetch it again after
// anything that may close the panel.
Gif* panel(gb::Game& g) {
    gb::GameObject* o = g.find(kPanel);
    return o ? o->get<Gif>() : nullptr;
}

ParentalGate* gate(gb::Game& g) {
    gb::GameObject* o = g.find("parental_gate(Clone)");
    return o ? o->get<ParentalGate>() : nullptr;
}

void pass_gate(gb::Game& g) {
    ParentalGate* p = gate(g);
    ASSERT_NE(p, nullptr);
    // The gate itself tells which digits it wants, so this works whatever they are: a 3 followed
    // by a 7 taps Key3, then Key7.
    auto digits = p->challenge();
    for (int d : digits) {
        ASSERT_TRUE(g.tap("Key" + std::to_string(d)));
        // One frame per key lets each tap be handled before the next one comes.
        g.frame();
    }
    g.frames(2);
}

// Null stands for four cases alike: no such object, an inactive one, one without a UiImage, or a
// picture name with no live frame behind it. A result that is not null therefore means there is a
// real frame to draw.
const gb::LivePictures::Frame* shown(gb::Game& g, const char* path) {
    gb::GameObject* o = g.find(path);
    if (!o || !o->active()) return nullptr;
    auto* im = o->get<gb::UiImage>();
    return im ? gb::LivePictures::of(g.world())->find(im->picture) : nullptr;
}

}  // namespace

TEST(PromotionPanel, OpensOnTheMakersClipAndClosesBothWays) {
    PromoWorld w("panel");
    // Offline and with nothing cached, the maker's clip is the only thing the panel can show.
    w.probe.online = false;
    gb::Game& g = *w.game;
    open_panel(g);
    const auto* clip = shown(g, "promotion_panel(Clone)/Panel/ScreenFrame/PromoImage");
    ASSERT_NE(clip, nullptr) << "the maker's clip plays";
    EXPECT_EQ(clip->w, 384);
    // Copied out now, because clip points at the live frame, which may change while the game runs
    // on.
    uint64_t first = clip->version;
    g.run_for(0.5);
    EXPECT_GT(shown(g, "promotion_panel(Clone)/Panel/ScreenFrame/PromoImage")->version, first) << "and moves";
    EXPECT_EQ(g.find("promotion_panel(Clone)/Panel/AccountName")->get<gb::Text>()->text, "Glimmerbake Studio");
    EXPECT_EQ(g.find("promotion_panel(Clone)/Panel/Icon")->get<gb::UiImage>()->picture, "promo_maker_icon");

    ASSERT_TRUE(g.tap("promotion_panel(Clone)/Panel/CloseButton"));
    g.frames(2);
    EXPECT_EQ(g.find(kPanel), nullptr);
    EXPECT_NE(g.find("ExitPanel"), nullptr) << "back where it was opened";
    // No live picture may stay behind after closing, or every opening of the panel would add to
    // the memory in use.
    EXPECT_EQ(gb::LivePictures::of(g.world())->count(), 0u) << "its pictures went with it";

    // The second opening also shows that the first close left the button and the panel usable.
    ASSERT_TRUE(g.tap("MoreGamesButton"));
    g.frames(2);
    ASSERT_NE(g.find(kPanel), nullptr);
    g.back();
    g.frames(2);
    EXPECT_EQ(g.find(kPanel), nullptr);
    EXPECT_NE(g.find("ExitPanel"), nullptr) << "the back key closed only the panel";
    // Script errors are counted by the world and do not fail the test by themselves, so it has to
    // ask for them.
    EXPECT_EQ(g.world().script_errors(), 0) << g.world().last_script_error();
}

// Unlike the gate test, this one sets no "moreGames" value, and no app is cached, so the button
// has nowhere to lead.
TEST(PromotionPanel, WithoutAMakerLinkThePlayButtonIsPutAway) {
    PromoWorld w("panel_no_link");
    w.probe.online = false;
    gb::Game& g = *w.game;
    open_panel(g);
    g.frames(2);
    ASSERT_NE(panel(g), nullptr);
    gb::GameObject* play = panel(g)->PlayBtn.get();
    ASSERT_NE(play, nullptr);
    EXPECT_FALSE(play->active_self());
    EXPECT_NE(g.find(kPanel), nullptr) << "the panel still shows the maker's clip";
}

TEST(PromotionPanel, TheMoreGamesLinkOpensNothingUntilTheGateIsPassed) {
    PromoWorld w("panel_gate");
    w.probe.online = false;
    w.config.set("moreGames", std::string("https://maker.test/games"));
    gb::Game& g = *w.game;
    open_panel(g);
    ASSERT_TRUE(g.tap("promotion_panel(Clone)/Panel/PlayButton"));
    g.frames(2);
    // The tap only opens the gate; the address reaches the host after the right digits.
    EXPECT_TRUE(g.host().opened_urls.empty());
    ASSERT_NE(gate(g), nullptr);
    EXPECT_EQ(gate(g)->purpose(), "more_games");
    // Leaving the gate leaves the link shut, and the panel still there.
    ASSERT_TRUE(g.tap("parental_gate(Clone)/Panel/CloseButton"));
    g.frames(2);
    EXPECT_EQ(gate(g), nullptr);
    EXPECT_TRUE(g.host().opened_urls.empty());
    ASSERT_NE(g.find(kPanel), nullptr);
    // The back key over the gate closes the gate, not the panel.
    ASSERT_TRUE(g.tap("promotion_panel(Clone)/Panel/PlayButton"));
    g.frames(2);
    g.back();
    g.frames(2);
    EXPECT_EQ(gate(g), nullptr);
    ASSERT_NE(g.find(kPanel), nullptr);

    ASSERT_TRUE(g.tap("promotion_panel(Clone)/Panel/PlayButton"));
    g.frames(2);
    pass_gate(g);
    // Exactly one, after three taps on the button: the two attempts given up earlier left nothing
    // waiting to be opened.
    ASSERT_EQ(g.host().opened_urls.size(), 1u);
    EXPECT_EQ(g.host().opened_urls[0], "https://maker.test/games");

    // A configured page is used; one that is not an http(s) address is not.
    w.config.set("moreGames", std::string("https://maker.test/games"));
    EXPECT_EQ(panel(g)->play_link(), "https://maker.test/games");
    // The same open panel gives a new answer after this change, so the setting is read at each
    // call and not kept from the opening. An address with another scheme falls back to kMakerPage.
    w.config.set("moreGames", std::string("intent://evil#Intent;end"));
    EXPECT_EQ(panel(g)->play_link(), gb::link_settings::kMakerPage);
}

TEST(PromotionPanel, ShowsACachedAppEvery30sWithItsStoreLinkBehindTheGate) {
    PromoWorld w("panel_apps");
    // A real video, since the panel has to decode it. The cache tests make do with short texts
    // because nothing is played there.
    std::string clip = read_file(std::filesystem::path(GB_SOURCE_DIR) / "assets/videos/maker_clip.mkv");
    w.http.serve(kLink, descriptor(1, {{"Donut Dash", "https://m.test/donut.mkv", "com.maker.donut"},
                                       {"Pizza Party", "https://m.test/pizza.mkv", "com.maker.pizza"}}));
    w.http.serve("https://m.test/donut.mkv", clip);
    w.http.serve("https://m.test/pizza.mkv", clip);
    ASSERT_TRUE(w.splash_refresh());
    ASSERT_EQ(Gif::videoLinks.size(), 2u);
    gb::Game& g = *w.game;
    open_panel(g);
    // An empty id stands for the maker's clip; when a cached app is on show, id holds its bundle
    // id.
    EXPECT_TRUE(panel(g)->id.empty()) << "the maker's clip first";

    // Half a second past the turn, to leave time for the new clip to open and deliver a frame.
    g.run_for(Gif::kRotateSeconds + 0.5);
    Gif* p = panel(g);
    ASSERT_NE(p, nullptr);
    // Which app comes first is left open, so the expected title is worked out from the id found.
    ASSERT_TRUE(p->id == "com.maker.donut" || p->id == "com.maker.pizza") << p->id;
    std::string title = p->id == "com.maker.donut" ? "Donut Dash" : "Pizza Party";
    EXPECT_EQ(g.find("promotion_panel(Clone)/Panel/GameName")->get<gb::Text>()->text, title);
    EXPECT_EQ(g.find("promotion_panel(Clone)/Panel/Icon")->get<gb::UiImage>()->picture, p->icon_picture());
    const auto* icon = shown(g, "promotion_panel(Clone)/Panel/Icon");
    ASSERT_NE(icon, nullptr) << "a still of the clip as its icon";
    // The icon is square, whatever the shape of the clip it is taken from.
    EXPECT_EQ(icon->w, icon->h);
    ASSERT_NE(shown(g, "promotion_panel(Clone)/Panel/ScreenFrame/PromoImage"), nullptr);

    // Many turns later the panel still holds one clip and one icon.
    size_t pictures = gb::LivePictures::of(g.world())->count();
    g.run_for(Gif::kRotateSeconds * 4);
    EXPECT_EQ(gb::LivePictures::of(g.world())->count(), pictures);
    EXPECT_EQ(pictures, 2u);

    // Read again after the turns, as another app may be on show than the one checked above, and
    // copied so that the link can be compared once the gate is gone.
    std::string id = panel(g)->id;
    ASSERT_TRUE(g.tap("promotion_panel(Clone)/Panel/PlayButton"));
    g.frames(2);
    EXPECT_TRUE(g.host().opened_urls.empty()) << "nothing before the gate";
    ASSERT_NE(gate(g), nullptr);
    // Another purpose than the "more_games" of the maker's link, so the gate can tell the two ways
    // out apart.
    EXPECT_EQ(gate(g)->purpose(), "promotion_store");
    pass_gate(g);
    ASSERT_EQ(g.host().opened_urls.size(), 1u);
    // The link is built from the id alone by store_link, so no address from the descriptor is ever
    // opened here.
    EXPECT_EQ(g.host().opened_urls[0], promotion::store_link(id));
}

TEST(PromotionPanel, ADamagedCachedClipGivesWayToTheMakersClip) {
    PromoWorld w("panel_broken");
    w.http.serve(kLink, descriptor(1, {{"Donut Dash", "https://m.test/donut.mkv", "com.maker.donut"}}));
    // The cache stores the bytes without looking at them as video, so the damage shows only when
    // the panel's turn comes to play them.
    w.http.serve("https://m.test/donut.mkv", "these bytes are no video");
    ASSERT_TRUE(w.splash_refresh());
    gb::Game& g = *w.game;
    open_panel(g);
    g.run_for(Gif::kRotateSeconds + 0.5);
    ASSERT_NE(panel(g), nullptr);
    // The id has to go back to empty together with the picture, or the button would lead to the
    // store page of an app that is not on show.
    EXPECT_TRUE(panel(g)->id.empty()) << "the play button keeps the maker's page";
    EXPECT_NE(shown(g, "promotion_panel(Clone)/Panel/ScreenFrame/PromoImage"), nullptr);
    EXPECT_EQ(g.world().script_errors(), 0) << g.world().last_script_error();
}

TEST(PromotionPanel, WithNothingCachedItRefreshesOnceItselfThenShowsWhatCame) {
    PromoWorld w("panel_refresh");
    std::string clip = read_file(std::filesystem::path(GB_SOURCE_DIR) / "assets/videos/maker_clip.mkv");
    w.http.serve(kLink, descriptor(1, {{"Donut Dash", "https://m.test/donut.mkv", "com.maker.donut"}}));
    w.http.serve("https://m.test/donut.mkv", clip);
    gb::Game& g = *w.game;
    // No splash refresh ran before this, so the lists are empty and the panel has to fill them
    // itself.
    open_panel(g);
    // A second is enough with scripted answers and far less than a turn, so the lists are checked
    // while the maker's clip is still on.
    g.run_for(1);
    EXPECT_EQ(Gif::videoLinks.size(), 1u);
    EXPECT_FALSE(Gif::isLooding);
    // With the second already run, this passes the first turn, and the only cached app must be the
    // one shown.
    g.run_for(Gif::kRotateSeconds);
    EXPECT_EQ(panel(g)->id, "com.maker.donut");
}

TEST(PromotionPanel, OfflineWithoutASplashItStillShowsTheCache) {
    PromoWorld w("panel_offline_cache");
    std::string clip = read_file(std::filesystem::path(GB_SOURCE_DIR) / "assets/videos/maker_clip.mkv");
    w.http.serve(kLink, descriptor(1, {{"Donut Dash", "https://m.test/donut.mkv", "com.maker.donut"}}));
    w.http.serve("https://m.test/donut.mkv", clip);
    ASSERT_TRUE(w.splash_refresh());
    Gif::reset_shared();  // a new run, straight to the menu
    w.probe.online = false;
    // Forgets the requests of the first fill, so that the check at the end speaks for the offline
    // run alone.
    w.http.asked.clear();
    gb::Game& g = *w.game;
    open_panel(g);
    g.run_for(Gif::kRotateSeconds + 0.5);
    EXPECT_EQ(panel(g)->id, "com.maker.donut");
    EXPECT_TRUE(w.http.asked.empty());
}

TEST(PromotionPanel, WithoutFfmpegThePanelOpensWithoutItsClipAndCloses) {
    PromoWorld w("panel_no_ffmpeg");
    w.probe.online = false;
    gb::FfmpegLibraryNames names = gb::ffmpeg_library_names();
    names.avcodec = "libgb_no_avcodec.so.59";
    // Has to come before open_panel, which starts the clip and so needs the libraries; the altered
    // names hold while this object lives.
    FfmpegFrom from(names);
    gb::Game& g = *w.game;
    open_panel(g);
    g.run_for(0.5);
    // Only the picture is lost: the texts, the close button and the way back to the exit panel
    // must work as before, with no script error.
    EXPECT_EQ(shown(g, "promotion_panel(Clone)/Panel/ScreenFrame/PromoImage"), nullptr) << "no clip, no empty frame";
    EXPECT_EQ(g.find("promotion_panel(Clone)/Panel/AccountName")->get<gb::Text>()->text, "Glimmerbake Studio");
    ASSERT_TRUE(g.tap("promotion_panel(Clone)/Panel/CloseButton"));
    g.frames(2);
    EXPECT_EQ(g.find(kPanel), nullptr);
    EXPECT_NE(g.find("ExitPanel"), nullptr);
    EXPECT_EQ(g.world().script_errors(), 0) << g.world().last_script_error();
}
