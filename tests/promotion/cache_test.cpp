// The clips cache of the splash role against a scripted network: first
// fill, same version, higher version, a failed update, a slow line,
// "showAds" off, hostile answers and hostile names.
#include <gtest/gtest.h>

#include "ads/promotion/GifCrossPromotionHandler_Vorn.h"
#include "ads/promotion/promotion_fetch.h"
#include "ads/promotion/promotion_settings.h"
#include "tests/promotion/promo_fakes.h"

using namespace promo_test;
using Gif = GifCrossPromotionHandler_Vorn;

namespace {

const std::vector<App> kTwoApps = {{"Donut Dash", "https://m.test/donut.mkv", "com.maker.donut"},
                                   {"Pizza Party", "https://m.test/pizza.mkv", "com.maker.pizza"}};

// Only sets up answers; nothing is asked for until a refresh runs. A later serve or fail for the
// same address replaces the answer given here.
void serve_v1(PromoWorld& w) {
    w.http.serve(kLink, descriptor(1, kTwoApps));
    w.http.serve("https://m.test/donut.mkv", "donut clip v1");
    w.http.serve("https://m.test/pizza.mkv", "pizza clip v1");
}

// A cache of version 1, complete, and the network forgotten.
void cache_v1(PromoWorld& w) {
    serve_v1(w);
    // A failed ASSERT in a void helper returns from the helper alone, and the calling test still
    // runs on with whatever is cached.
    ASSERT_TRUE(w.splash_refresh());
    ASSERT_EQ(Gif::videoLinks.size(), 2u);
    // With the answers gone, a test gets only what it serves itself, and with the records emptied
    // its counts of requests and pings start from zero.
    w.http.answers.clear();
    w.http.asked.clear();
    w.probe.pings = 0;
    // Resets the handler's static state to stand for a new run of the game. The files on disk
    // stay, so the next refresh has to find the clips there.
    Gif::reset_shared();
}

}  // namespace

TEST(PromotionCache, TheFirstRefreshCachesTheDescriptorAndEveryClip) {
    PromoWorld w("first");
    auto apps = kTwoApps;
    // This game's own entry goes between the other two, so leaving it out has to close the gap:
    // Pizza Party is third in the text but ends at index 1 in both lists.
    apps.insert(apps.begin() + 1, {"Glimmerbake", "https://m.test/self.mkv", std::string(promotion::kOwnAppId)});
    w.http.serve(kLink, descriptor(1, apps));
    w.http.serve("https://m.test/donut.mkv", "donut clip");
    w.http.serve("https://m.test/pizza.mkv", "pizza clip");
    ASSERT_TRUE(w.splash_refresh());

    EXPECT_TRUE(Gif::_updatesChecked);
    EXPECT_EQ(w.http.count_asked("https://m.test/self.mkv"), 0) << "this game is never promoted";
    ASSERT_EQ(Gif::imagesList.size(), 2u);
    ASSERT_EQ(Gif::videoLinks.size(), 2u);
    EXPECT_EQ(Gif::imagesList[0].bundleId, "com.maker.donut");
    EXPECT_EQ(Gif::imagesList[1].name, "Pizza Party");
    EXPECT_EQ(read_file(Gif::videoLinks[0]), "donut clip");
    EXPECT_EQ(read_file(Gif::videoLinks[1]), "pizza clip");
    auto files = snapshot(w.clips());
    // The descriptor and two clips; the app that was left out takes no file.
    EXPECT_EQ(files.size(), 3u);
    // The descriptor is stored byte for byte as served, with this game's own entry still in it,
    // and not written anew from the filtered list.
    EXPECT_EQ(files["descriptor.json"], descriptor(1, apps));
    // The splash's object goes once its work is done.
    w.game->frames(2);
    EXPECT_EQ(w.game->find("CrossPromotion"), nullptr);
}

TEST(PromotionCache, TheSameVersionChangesNothing) {
    PromoWorld w("same");
    cache_v1(w);
    // The snapshot maps each file's path to its bytes, so comparing two of them catches added,
    // missing, renamed and altered files alike.
    auto before = snapshot(w.data / "promotion");
    auto changed = kTwoApps;
    // The list changes while the version stays 1. That shows the version number alone decides: a
    // refresh that compared contents would fetch the other clip.
    changed[0] = {"Renamed", "https://m.test/other.mkv", "com.maker.other"};
    w.http.serve(kLink, descriptor(1, changed));
    w.http.serve("https://m.test/other.mkv", "other clip");
    ASSERT_TRUE(w.splash_refresh());
    EXPECT_EQ(w.http.count_asked(kLink), 1);
    EXPECT_EQ(w.http.asked.size(), 1u) << "no clip is downloaded again";
    EXPECT_EQ(snapshot(w.data / "promotion"), before);
    ASSERT_EQ(Gif::imagesList.size(), 2u);
    // The names come from the cached descriptor and not from the one just fetched, which says
    // "Renamed" at this index.
    EXPECT_EQ(Gif::imagesList[0].name, "Donut Dash");
}

TEST(PromotionCache, AHigherVersionReplacesTheWholeSet) {
    PromoWorld w("higher");
    cache_v1(w);
    std::string v2 = descriptor(2, {{"Taco Time", "https://m.test/taco.mkv", "com.maker.taco"}});
    w.http.serve(kLink, v2);
    w.http.serve("https://m.test/taco.mkv", "taco clip");
    ASSERT_TRUE(w.splash_refresh());
    auto files = snapshot(w.clips());
    // Comparing the whole map shows that media_1 of the two-app set is gone and that numbering
    // starts again at media_0.
    EXPECT_EQ(files, (std::map<std::string, std::string>{{"descriptor.json", v2}, {"media_0", "taco clip"}}));
    ASSERT_EQ(Gif::imagesList.size(), 1u);
    EXPECT_EQ(Gif::imagesList[0].bundleId, "com.maker.taco");
    EXPECT_EQ(Gif::videoLinks.size(), 1u);
    // Nothing is left beside the cache.
    EXPECT_EQ(snapshot(w.data / "promotion").size(), 2u);
}

TEST(PromotionCache, AFailedDownloadMidUpdateKeepsTheOldCacheByteForByte) {
    PromoWorld w("midway");
    cache_v1(w);
    auto before = snapshot(w.data / "promotion");
    // The clip that fails sits between two that can arrive. An update that wrote clips straight
    // into the cache would leave new bytes in media_0 and be caught by the snapshot.
    w.http.serve(kLink, descriptor(2, {{"A", "https://m.test/a2.mkv", "com.maker.a"},
                                       {"B", "https://m.test/b2.mkv", "com.maker.b"},
                                       {"C", "https://m.test/c2.mkv", "com.maker.c"}}));
    w.http.serve("https://m.test/a2.mkv", "new a");
    w.http.fail("https://m.test/b2.mkv");
    w.http.serve("https://m.test/c2.mkv", "new c");
    // True although a clip failed: the result says that the refresh came to an end, not that
    // anything was updated.
    ASSERT_TRUE(w.splash_refresh());
    EXPECT_EQ(snapshot(w.data / "promotion"), before);
    ASSERT_EQ(Gif::imagesList.size(), 2u);
    EXPECT_EQ(Gif::imagesList[1].bundleId, "com.maker.pizza");
    // The next start tries again and, with every clip there, moves on.
    Gif::reset_shared();
    w.http.serve("https://m.test/b2.mkv", "new b");
    // The cache still holds version 1, so the same version 2 descriptor counts as higher again and
    // the update is started afresh.
    ASSERT_TRUE(w.splash_refresh());
    // The descriptor and three clips, in place of the descriptor and two.
    EXPECT_EQ(snapshot(w.clips()).size(), 4u);
    EXPECT_EQ(read_file(w.clips() / "media_1"), "new b");
}

TEST(PromotionCache, ARoundTripOf70MsOrMoreUsesTheCache) {
    for (int rtt : {69, 70, 250}) {
        // A new world for each pass, because the 69 ms pass stores version 2 and the next pass has
        // to start from version 1.
        PromoWorld w("rtt");
        cache_v1(w);
        w.probe.rtt_ms = rtt;
        w.http.serve(kLink, descriptor(2, {{"Taco Time", "https://m.test/taco.mkv", "com.maker.taco"}}));
        w.http.serve("https://m.test/taco.mkv", "taco clip");
        ASSERT_TRUE(w.splash_refresh());
        // The comparison is strict, so a round trip equal to the limit already counts as slow.
        // With the limit at 70, 69 ms asks for the descriptor and ends with one app, while 70 and
        // 250 ms keep the two cached ones.
        bool fast = rtt < promotion::kSlowRoundTripMs;
        EXPECT_EQ(w.http.count_asked(kLink), fast ? 1 : 0) << rtt << " ms";
        EXPECT_EQ(Gif::imagesList.size(), fast ? 1u : 2u) << rtt << " ms";
        // Falling back to the cache does not count as having checked for updates, so the flag
        // stays false on a slow line.
        EXPECT_EQ(Gif::_updatesChecked, fast) << rtt << " ms";
    }
}

TEST(PromotionCache, OfflineTheCacheIsShownAndNothingIsAsked) {
    PromoWorld w("offline");
    cache_v1(w);
    w.probe.online = false;
    ASSERT_TRUE(w.splash_refresh());
    EXPECT_TRUE(w.http.asked.empty());
    // cache_v1 zeroed this count after its own refresh, so 0 means that being offline skips even
    // the round-trip probe.
    EXPECT_EQ(w.probe.pings, 0);
    EXPECT_EQ(Gif::videoLinks.size(), 2u);
}

TEST(PromotionCache, WithShowAdsOffNothingIsDownloaded) {
    PromoWorld w("noads");
    serve_v1(w);
    // Everything is served beforehand, so a request would succeed; only the setting can keep the
    // network untouched.
    w.config.set("showAds", false);
    ASSERT_TRUE(w.splash_refresh());
    EXPECT_TRUE(w.http.asked.empty());
    // Not even an empty cache folder is made.
    EXPECT_FALSE(std::filesystem::exists(w.data / "promotion"));
    EXPECT_TRUE(Gif::videoLinks.empty());
}

TEST(PromotionCache, WithNoLinkConfiguredNothingIsDownloaded) {
    PromoWorld w("nolink");
    serve_v1(w);
    w.config.set("gifAdsDropboxLink", std::string());
    ASSERT_TRUE(w.splash_refresh());
    EXPECT_TRUE(w.http.asked.empty());
    EXPECT_TRUE(Gif::videoLinks.empty());
}

TEST(PromotionCache, HostileAnswersLeaveTheCacheAsItWas) {
    // Cases with status 200 are served with their body and the rest go through fail. The "many
    // megabytes" body begins with a valid version 9 descriptor followed by 5 << 20 = 5,242,880
    // spaces, which JSON allows, so only its size can rule it out.
    struct Case {
        const char* what;
        int status;
        // A std::string, so that the binary case can hold a zero byte. Its length of 6 is passed
        // explicitly, as a plain literal would end after three bytes.
        std::string body;
    } cases[] = {
        {"server error", 500, ""},
        {"not JSON", 200, "<html>oops</html>"},
        {"wrong types", 200, R"({"Version": "9", "AppsList-Android": "all"})"},
        {"many megabytes", 200, descriptor(9, kTwoApps) + std::string(5u << 20, ' ')},
        {"binary", 200, std::string("\x1f\x8b\x08\x00\xff\xfe", 6)},
    };
    for (auto& c : cases) {
        PromoWorld w("hostile");
        cache_v1(w);
        auto before = snapshot(w.data / "promotion");
        if (c.status == 200)
            w.http.serve(kLink, c.body);
        else
            w.http.fail(kLink, c.status);
        ASSERT_TRUE(w.splash_refresh()) << c.what;
        EXPECT_EQ(snapshot(w.data / "promotion"), before) << c.what;
        EXPECT_EQ(Gif::videoLinks.size(), 2u) << c.what;
        // The one request is for the descriptor: it is turned down before any address in it is
        // used.
        EXPECT_EQ(w.http.asked.size(), 1u) << c.what << ": no clip is fetched";
    }
}

TEST(PromotionCache, HostileNamesAndAddressesWriteNothingOutsideTheCache) {
    PromoWorld w("names");
    // Two of the six apps remain. A title with dots does no harm because files are named by index;
    // "dots", "abs" and "file" fall out by address and "evil id" by its id. The remaining "ok" and
    // "up in url" become media_0 and media_1, numbered after the filtering.
    w.http.serve(kLink, descriptor(1, {{"../../../escape", "https://m.test/ok.mkv", "com.maker.ok"},
                                       {"dots", "../../outside", "com.maker.dots"},
                                       {"abs", "/tmp/outside_abs", "com.maker.abs"},
                                       {"file", "file:///tmp/outside_file", "com.maker.file"},
                                       {"evil id", "https://m.test/evil.mkv", "../../../evil"},
                                       {"up in url", "https://m.test/../../up.mkv", "com.maker.up"}}));
    w.http.serve("https://m.test/ok.mkv", "ok clip");
    // Served so that a request would work; the count of 0 below then comes from the id being
    // refused and not from a failed download.
    w.http.serve("https://m.test/evil.mkv", "evil clip");
    w.http.serve("https://m.test/../../up.mkv", "up clip");
    ASSERT_TRUE(w.splash_refresh());
    EXPECT_EQ(w.http.count_asked("https://m.test/evil.mkv"), 0);
    // Everything written sits in the cache folder, named by index.
    auto all = snapshot(w.root);
    for (auto& [path, bytes] : all) {
        // rfind with position 0 can match only at the very start, which makes this a prefix test.
        bool store = path.rfind("data/store", 0) == 0;
        bool cache = path.rfind("data/promotion/clips/", 0) == 0;
        EXPECT_TRUE(store || cache) << path;
    }
    auto files = snapshot(w.clips());
    EXPECT_EQ(files.size(), 3u);  // descriptor, media_0 (ok), media_1 (the URL with dots is only a URL)
    EXPECT_EQ(files["media_0"], "ok clip");
    EXPECT_EQ(files["media_1"], "up clip");
    // These two paths lie outside w.root, so the snapshot above cannot see them and they are
    // checked by themselves.
    EXPECT_FALSE(std::filesystem::exists("/tmp/outside_abs"));
    EXPECT_FALSE(std::filesystem::exists("/tmp/outside_file"));
}

TEST(PromotionCache, AnEmptyListCachesNothingAndListsNothing) {
    PromoWorld w("empty");
    w.http.serve(kLink, descriptor(3, {}));
    ASSERT_TRUE(w.splash_refresh());
    EXPECT_TRUE(Gif::imagesList.empty());
    EXPECT_TRUE(Gif::videoLinks.empty());
    // An empty list is still a valid descriptor, so a cache is written for it, with a single file
    // and no clips.
    EXPECT_EQ(snapshot(w.clips()).size(), 1u);
}

TEST(PromotionCache, AMissingClipIsFetchedLaterWithoutTouchingTheOthers) {
    PromoWorld w("missing");
    serve_v1(w);
    // Replaces the answer serve_v1 set for this clip; the descriptor and the donut clip still
    // arrive.
    w.http.fail("https://m.test/pizza.mkv");
    ASSERT_TRUE(w.splash_refresh());
    // A first fill keeps what arrived; the lists only name clips that are there.
    ASSERT_EQ(Gif::imagesList.size(), 1u);
    ASSERT_EQ(Gif::videoLinks.size(), 1u);
    EXPECT_EQ(Gif::imagesList[0].bundleId, "com.maker.donut");
    std::string donut = read_file(w.clips() / "media_0");
    Gif::reset_shared();
    w.http.serve("https://m.test/pizza.mkv", "pizza clip v1");
    // The version is still 1 on both sides, so it is the missing file, not a higher version, that
    // causes this download.
    ASSERT_TRUE(w.splash_refresh());
    EXPECT_EQ(Gif::videoLinks.size(), 2u);
    EXPECT_EQ(read_file(w.clips() / "media_0"), donut);
    // The requests were not cleared between the two refreshes, so the single one for this clip
    // dates from the first fill.
    EXPECT_EQ(w.http.count_asked("https://m.test/donut.mkv"), 1);
}

TEST(PromotionCache, ASwapStoppedHalfwayBringsTheOldSetBack) {
    PromoWorld w("swap");
    cache_v1(w);
    auto before = snapshot(w.clips());
    // As a run stopped between the two renames would leave it.
    std::filesystem::rename(w.clips(), w.data / "promotion" / "clips.old");
    // An empty new set beside the old one: recovery must go back to clips.old and not take
    // clips.new for a finished set.
    std::filesystem::create_directories(w.data / "promotion" / "clips.new");
    // With no network the clips can only come back from clips.old; a fresh download cannot hide a
    // failed recovery.
    w.probe.online = false;
    ASSERT_TRUE(w.splash_refresh());
    EXPECT_EQ(snapshot(w.clips()), before);
    // The right side counts only the files of clips, so equal sizes mean that clips.old and
    // clips.new hold no files any more.
    EXPECT_EQ(snapshot(w.data / "promotion").size(), before.size());
    EXPECT_EQ(Gif::videoLinks.size(), 2u);
}

TEST(PromotionCache, AProbeThatNeverAnswersEndsOnTheCache) {
    PromoWorld w("silent");
    cache_v1(w);
    w.probe.silent = true;
    // An empty higher version would leave no clips if it were taken, so two links at the end show
    // that it was not.
    w.http.serve(kLink, descriptor(2, {}));
    // Waits two seconds past the probe's own limit, so that the refresh gives up before the helper
    // stops running frames.
    ASSERT_TRUE(w.splash_refresh(promotion::kPingGiveUpSeconds + 2));
    EXPECT_EQ(w.http.count_asked(kLink), 0);
    EXPECT_EQ(Gif::videoLinks.size(), 2u);
}

TEST(PromotionCache, ADownloadThatNeverEndsIsGivenUpAndTheCacheStays) {
    PromoWorld w("stall");
    cache_v1(w);
    auto before = snapshot(w.data / "promotion");
    w.http.serve(kLink, descriptor(2, {{"Taco Time", "https://m.test/taco.mkv", "com.maker.taco"}}));
    w.http.hang("https://m.test/taco.mkv");
    // Set up by hand instead of through splash_refresh, because the test has to act while the
    // download is still pending.
    auto script = std::dynamic_pointer_cast<Gif>(w.game->registry().create("GifCrossPromotionHandler_Vorn"));
    // Set before the script is added to the world, so it already holds when the script starts.
    script->SplashLoadCrossPromotion = true;
    w.game->world().create("CrossPromotion").add_component(script);
    w.game->frames(3);
    ASSERT_TRUE(Gif::isLooding);
    // The splash moves on; the downloads go on with it.
    ASSERT_TRUE(w.game->load("LoadingScene"));
    w.game->frames(2);
    EXPECT_NE(w.game->find("CrossPromotion"), nullptr);
    // Ten seconds more than the download's timeout, so that the timeout ends the refresh and not
    // the end of this wait.
    double limit = promotion::media_limits().timeout_s + 10;
    ASSERT_TRUE(w.game->run_until([] { return !Gif::isLooding; }, limit));
    EXPECT_EQ(snapshot(w.data / "promotion"), before);
    EXPECT_EQ(Gif::videoLinks.size(), 2u);
}

TEST(PromotionCache, ARefreshCutShortLeavesNobodyWaitingAndNoHalfSet) {
    PromoWorld w("cut");
    cache_v1(w);
    auto before = snapshot(w.data / "promotion");
    auto clips_before = snapshot(w.clips());
    w.http.serve(kLink, descriptor(2, {{"A", "https://m.test/a.mkv", "com.maker.a"}, {"B", "https://m.test/b.mkv", "com.maker.b"}}));
    w.http.serve("https://m.test/a.mkv", "new a");
    // The first clip arrives and the second hangs, so the cut comes with a new set begun but not
    // complete.
    w.http.hang("https://m.test/b.mkv");
    auto script = std::dynamic_pointer_cast<Gif>(w.game->registry().create("GifCrossPromotionHandler_Vorn"));
    script->SplashLoadCrossPromotion = true;
    w.game->world().create("CrossPromotion").add_component(script);
    w.game->run_for(1);
    ASSERT_TRUE(Gif::isLooding);
    // The flag is static and outlives the object, so destroying the object in mid-refresh has to
    // clear it as well.
    w.game->world().destroy_by_name("CrossPromotion");
    w.game->frames(2);
    EXPECT_FALSE(Gif::isLooding) << "a panel waiting for this refresh would wait for ever";
    // The old set is the cache; what was half built goes at the next refresh.
    EXPECT_EQ(snapshot(w.clips()), clips_before);
    EXPECT_TRUE(std::filesystem::exists(w.data / "promotion" / "clips.new")) << "cut in the middle of a new set";
    // Offline, this refresh can only tidy up. The whole promotion folder matching its first
    // snapshot shows that the half-built set is gone.
    w.probe.online = false;
    ASSERT_TRUE(w.splash_refresh());
    EXPECT_EQ(snapshot(w.data / "promotion"), before);
    EXPECT_EQ(Gif::videoLinks.size(), 2u);
}
