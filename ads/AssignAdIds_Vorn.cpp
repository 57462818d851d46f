/*
 * Loads the ad settings from the store into the fields, hands the house cards to the ad layer, and
 * runs network A's banner. The first object to be created becomes the shared instance; a later
 * copy destroys itself before it touches anything. Screens state whether they want the banner, and
 * a background loop that keeps trying to create it reads that wish. A delayed remote update writes
 * new values to the store, from which the sequence getters read afresh on each call.
 */
#include "ads/AssignAdIds_Vorn.h"

#include "ads/AdsCaller_Vorn.h"
#include "ads/ad_layer.h"
#include "ads/interstitial_placement.h"
#include "ads/retention/retention_ops.h"
#include "ads/show_ads.h"
#include "platform/engine/store.h"
#include "platform/engine/world.h"
#include "platform/services/links.h"
#include "platform/services/remote_config.h"

void AssignAdIds_Vorn::describe(gb::Describe<AssignAdIds_Vorn>& d) {
    using A = AssignAdIds_Vorn;
    d.field("admobBanner", &A::admobBanner)
        .field("admobInterstial", &A::admobInterstial)
        .field("admobRewarded", &A::admobRewarded)
        .field("videoGameId", &A::videoGameId)
        .field("LovinID", &A::LovinID)
        .field("adsPosition", &A::adsPosition)
        .field("bannerType", &A::bannerType)
        .field("showBanner", &A::showBanner)
        .field("menu_ads_sequence", &A::menu_ads_sequence)
        .field("selection_ads_sequence", &A::selection_ads_sequence)
        .field("gameEnd_ads_sequence", &A::gameEnd_ads_sequence)
        .field("pause_ads_sequence", &A::pause_ads_sequence)
        .field("rewarded_ads_sequence", &A::rewarded_ads_sequence)
        .field("adsCounterNew", &A::adsCounterNew)
        .field("adCaller", &A::adCaller)
        .field("privacypolicy", &A::privacypolicy)
        .field("moreGames", &A::moreGames)
        .field("rates_us", &A::rates_us)
        .field("loadingScreenLink", &A::loadingScreenLink)
        .field("gifAdsDropboxLink", &A::gifAdsDropboxLink)
        .field("CB_Promotion", &A::CB_Promotion)
        .field("houseInterstitialCard", &A::houseInterstitialCard)
        .field("houseVideoCard", &A::houseVideoCard)
        .field("houseBanner", &A::houseBanner)
        .method("ShowBanner", &A::ShowBanner)
        .method("HideBanner", &A::HideBanner)
        .method("DestoryBanner", &A::DestoryBanner)
        .method("RequestBanner", &A::RequestBanner)
        .method("CallInterstitialAd", &A::CallInterstitialAd)
        .method("RemoteUpdate", &A::RemoteUpdate)
        .method("SetupNotificationForAMonth", &A::SetupNotificationForAMonth);
}

void AssignAdIds_Vorn::on_created() {
    // A second copy, such as one from a scene loaded again, must leave here: going on would
    // replace the shared instance and start a second banner loop.
    if (instance && instance.get() != this) {
        world().destroy(game_object());
        return;
    }
    instance = game_object().get_ref<AssignAdIds_Vorn>();
    world().keep_across_loads(game_object());

    gb::Store& s = world().store();
    // Each field is its own fallback, so a key the store lacks leaves the packaged value in place.
    admobBanner = s.get_string("admobBanner", admobBanner);
    admobInterstial = s.get_string("admobInterstial", admobInterstial);
    admobRewarded = s.get_string("admobRewarded", admobRewarded);
    showBanner = s.get_int("show_banner", showBanner);
    bannerType = s.get_int("banner_type", bannerType);
    LovinID = s.get_string("LovinID", LovinID);
    // Copied after the stored value has been applied, so the static holds the key in force for
    // this run.
    _lovinid = LovinID;
    videoGameId = s.get_string(kVideoGameIdKey, videoGameId);
    // Any stored value but 0 turns the promotion on; with nothing stored it is off.
    CB_Promotion = s.get_int("Show_CB", 0) != 0;
    // The game's own store page is a configured value; with none set it stays empty.
    if (rates_us.empty()) rates_us = gb::link_address(world(), gb::Link::StorePage);
    // Comes after the duplicate check, so a second copy of this object does not send it again.
    retention::SendSelfRetention(world());

    if (auto* layer = ads::AdLayer::of(world())) {
        // The stage is filled before start(), so whatever start() sets going already finds the
        // card templates.
        auto& stage = layer->house_stage();
        stage.interstitial_card = houseInterstitialCard;
        stage.video_card = houseVideoCard;
        stage.banner = houseBanner;
        layer->start();
    }
    start_sequence(banner_loop());
    // The string is the name describe() registers for the method; keep the two the same when
    // renaming.
    invoke("RemoteUpdate", kRemoteUpdateDelay);
}

void AssignAdIds_Vorn::on_destroyed() {
    // A duplicate destroyed by on_created() also comes through here, and must not clear the
    // reference to the instance that stays.
    if (instance.get() == this) instance.reset();
}

// Tries once a second until network A has a banner, then ends; it also ends when the layer or its
// networks are missing. While banners are switched off or show_ads() says no, it keeps waiting, so
// a later change of either is picked up within about a second.
gb::Task AssignAdIds_Vorn::banner_loop() {
    for (;;) {
        auto* layer = ads::AdLayer::of(world());
        if (!layer || !layer->has_networks() || layer->net(ads::Net::A).has_banner()) co_return;
        // The wait comes before the attempt, so the loop creates its first banner a second after
        // the start at the earliest.
        co_await gb::wait(kBannerRetry);
        // The layer is looked up again because it may have gone while the sequence was suspended.
        layer = ads::AdLayer::of(world());
        if (!layer || !layer->has_networks()) co_return;
        if (banners_on() && ads::show_ads(world())) {
            ads::AdNetwork& a = layer->net(ads::Net::A);
            // Simple_Banner gives the standard size; any other stored bannerType gives the smart
            // one.
            a.create_banner({admobBanner, true},
                            bannerType == static_cast<int>(BannerType::Simple_Banner)
                                ? ads::BannerSize::Standard
                                : ads::BannerSize::Smart,
                            adsPosition);
            // Shown once a screen asks for it: never over the launch.
            a.set_banner_visible(banner_wanted_);
        }
    }
}

// The wish is recorded before the early return, so a banner that the loop creates later appears
// without a second call. If banners are switched off in the settings, an existing banner is
// destroyed instead of shown.
void AssignAdIds_Vorn::ShowBanner() {
    banner_wanted_ = true;
    auto* layer = ads::AdLayer::of(world());
    if (!layer || !layer->has_networks() || !layer->net(ads::Net::A).has_banner()) return;
    if (banners_on())
        layer->net(ads::Net::A).set_banner_visible(true);
    else
        layer->net(ads::Net::A).destroy_banner();
}

void AssignAdIds_Vorn::HideBanner() {
    // Cleared even when there is no banner yet, so that one created by the loop afterwards starts
    // hidden.
    banner_wanted_ = false;
    auto* layer = ads::AdLayer::of(world());
    if (!layer || !layer->has_networks() || !layer->net(ads::Net::A).has_banner()) return;
    if (banners_on())
        layer->net(ads::Net::A).set_banner_visible(false);
    else
        layer->net(ads::Net::A).destroy_banner();
}

// Removes the banner but leaves the recorded wish as it was. describe() registers the method under
// this spelling, so a rename has to cover both places.
void AssignAdIds_Vorn::DestoryBanner() {
    auto* layer = ads::AdLayer::of(world());
    if (layer && layer->has_networks()) layer->net(ads::Net::A).destroy_banner();
}

// Creates the banner at once instead of waiting for the loop's next turn, or shows the one that is
// already there.
void AssignAdIds_Vorn::RequestBanner() {
    banner_wanted_ = true;
    auto* layer = ads::AdLayer::of(world());
    if (!layer || !layer->has_networks()) return;
    ads::AdNetwork& a = layer->net(ads::Net::A);
    if (banners_on() && !a.has_banner()) {
        a.create_banner({admobBanner, true},
                        bannerType == static_cast<int>(BannerType::Simple_Banner) ? ads::BannerSize::Standard
                                                                                  : ads::BannerSize::Smart,
                        adsPosition);
        a.set_banner_visible(true);
    } else if (a.has_banner()) {
        a.set_banner_visible(true);
    }
}

void AssignAdIds_Vorn::CallInterstitialAd() {
    auto* layer = ads::AdLayer::of(world());
    if (!ads::show_ads(world()) || !layer || !layer->reachable()) return;
    const AdsCaller_Vorn* caller = adCaller.get();
    // With no caller configured, or one that is gone, both flags are false and the decision treats
    // this as neither a splash nor a completed level.
    ads::interstitial_decision(world(), caller && caller->isSplash, caller && caller->isLevelComplete);
}

// Copies the remote values to the store only when the remote counter is higher than the stored
// one. With 4 stored, a remote 4 changes nothing, while a remote 5 rewrites the listed keys and
// then stores 5. If neither side has a counter, both read 0 and nothing is written.
void AssignAdIds_Vorn::RemoteUpdate() {
    gb::World& w = world();
    gb::Store& s = w.store();
    const int r = gb::remote_int(w, "updateCounter", 0);
    if (s.get_int("updateCounter", 0) >= r) return;
    // The fallback is written when the remote side lacks a key. on_created() does not load the
    // sequence fields from the store, so a missing sequence goes back to the packaged one, whereas
    // a missing banner setting keeps the value this run started with.
    const struct {
        const char* key;
        int fallback;
    } ints[] = {
        {"pause_ads_sequence", pause_ads_sequence},
        {"menu_ads_sequence", menu_ads_sequence},
        {"selection_ads_sequence", selection_ads_sequence},
        {"gameEnd_ads_sequence", gameEnd_ads_sequence},
        {"rewarded_ads_sequence", rewarded_ads_sequence},
        {"show_banner", showBanner},
        {"banner_type", bannerType},
        {"Show_CB", 0},
    };
    for (auto& v : ints) s.set_int(v.key, gb::remote_int(w, v.key, v.fallback));
    const struct {
        const char* key;
        // A reference to the field rather than a copy, which is fine because the table lives no
        // longer than this call.
        const std::string& fallback;
    } strings[] = {
        {"admobBanner", admobBanner},
        {"admobInterstial", admobInterstial},
        {"admobRewarded", admobRewarded},
        {kVideoGameIdKey, videoGameId},
        {"LovinID", LovinID},
    };
    for (auto& v : strings) s.set_string(v.key, gb::remote_string(w, v.key, v.fallback));
    // Last, so an update cut short is tried again at the next start.
    s.set_int("updateCounter", r);
    // The one field refreshed here, so the promotion switch changes during this run.
    CB_Promotion = s.get_int("Show_CB", 0) != 0;
}

// Reads the store on each call rather than caching, so a sequence written by RemoteUpdate() counts
// from the next request.
int AssignAdIds_Vorn::sequence_of(Adspref kind) {
    gb::Store& s = world().store();
    switch (kind) {
        case Adspref::Menu:
            return s.get_int("menu_ads_sequence", menu_ads_sequence);
        case Adspref::Selection:
            return s.get_int("selection_ads_sequence", selection_ads_sequence);
        case Adspref::GameEnd:
            return s.get_int("gameEnd_ads_sequence", gameEnd_ads_sequence);
        case Adspref::GamePause:
            return s.get_int("pause_ads_sequence", pause_ads_sequence);
        // Has no sequence of its own and falls through to the -1 below, as would a value outside
        // the enum.
        case Adspref::JustStatic:
            break;
    }
    return -1;
}

int AssignAdIds_Vorn::rewarded_sequence() {
    return world().store().get_int("rewarded_ads_sequence", rewarded_ads_sequence);
}

// Compares frame numbers: the first call in frame 100 stores 100 and returns true, a second one in
// frame 100 gets false, and frame 101 is free again. The stored number starts at UINT64_MAX, so
// even a claim in frame 0 succeeds. Call it only when about to show an ad, since asking uses up
// the frame's claim.
bool AssignAdIds_Vorn::claim_break() {
    if (world().frame() == break_frame_) return false;
    break_frame_ = world().frame();
    return true;
}

void AssignAdIds_Vorn::SetupNotificationForAMonth() {
    retention::SetupNotificationForAMonth(world());
}

void AssignAdIds_Vorn::SendAnalytics(std::string_view eventName, std::string_view callingFrom,
                                     std::string_view anyValue) {
    retention::SendAnalytics(world(), eventName, callingFrom, anyValue);
}

void AssignAdIds_Vorn::SendAnalytics(std::string_view eventName) {
    retention::SendAnalytics(world(), eventName);
}
