/*
 * Runs three ad networks as one service for the world: it builds load requests, starts the first
 * loads, sends shows to a chosen network and loads again once a show is answered. Networks have to
 * be in place before start, and attach supplies the world that shows need. Every accepted show
 * passes through closing, whose open count turns other shows away until the network answers.
 * Banner and placement calls go on to AssignAdIds_Vorn, reward videos to
 * WatchRewardedVideoAd_Vorn. Callbacks watch life_, so a late answer does not touch a layer that
 * is gone.
 */
#include "ads/ad_layer.h"

#include <exception>
#include <string>
#include <utility>

#include "ads/AssignAdIds_Vorn.h"
#include "ads/CheckInternetConnectivity_Vorn.h"
#include "ads/GeneralScript.h"
#include "ads/WatchRewardedVideoAd_Vorn.h"
#include "ads/house_network.h"
#include "platform/engine/world.h"
#include "platform/services/network_probe.h"

namespace ads {

const char* net_name(Net n) {
    switch (n) {
        case Net::A:
            return "A";
        case Net::B:
            return "B";
        case Net::C:
            return "C";
    }
    return "?";
}

AdLayer::~AdLayer() {
    *life_ = false;
    if (world_) world_->remove_system(*this);
}

AdLayer* AdLayer::of(const gb::World& world) {
    return dynamic_cast<AdLayer*>(gb::AdService::of(world));
}

void AdLayer::attach(gb::World& world) {
    while (auto* other = world.system<gb::AdService>()) world.remove_system(*other);
    world_ = &world;
    // House networks keep a reference to stage_, so setting the world here also reaches networks
    // that were created before attach.
    stage_.world = &world;
    world.add_system(*this);
}

void AdLayer::use_networks(std::unique_ptr<AdNetwork> a, std::unique_ptr<AdNetwork> b,
                           std::unique_ptr<AdNetwork> c, bool local) {
    // All three must be non-null: listen dereferences each of them, while has_networks looks at
    // the first alone.
    nets_ = {std::move(a), std::move(b), std::move(c)};
    local_ = local;
    for (Net n : {Net::A, Net::B, Net::C}) listen(n);
}

void AdLayer::use_house_networks() {
    use_networks(std::make_unique<HouseNetwork>("A", stage_, true),
                 std::make_unique<HouseNetwork>("B", stage_, false),
                 std::make_unique<HouseNetwork>("C", stage_, false), true);
}

void AdLayer::listen(Net n) {
    // life_ is the last member, so it is destroyed before nets_; an event sent while the networks
    // are being torn down finds it expired and stops.
    std::weak_ptr<bool> alive = life_;
    net(n).set_listener([this, alive, n](AdEvent e) {
        if (alive.expired() || !world_) return;
        // A load that fails answers nobody: only a show has a caller waiting.
        if (e == AdEvent::VideoLoadFailed)
            GeneralScript::SendExceptionEmail(
                *world_, std::string("reward video of network ") + net_name(n) + " did not load");
        else if (e == AdEvent::InterstitialLoadFailed)
            GeneralScript::SendExceptionEmail(
                *world_, std::string("interstitial of network ") + net_name(n) + " did not load");
    });
}

bool AdLayer::reachable() const {
    if (!has_networks()) return false;
    return local_ || (world_ && gb::network_available(*world_));
}

// The answer can arrive before probe returns, as it does for local networks. Without a checker
// object the answer is no.
void AdLayer::probe(std::function<void(bool)> answer) {
    if (local_) {
        answer(true);
        return;
    }
    if (auto* checker = CheckInternetConnectivity_Vorn::_instance.get()) {
        checker->CheckInternetConnection(
            [answer = std::move(answer)](bool yes, const std::shared_ptr<gb::Ping>&) { answer(yes); });
        return;
    }
    answer(false);
}

// Picks the ad unit by network and kind: B with video true gives "rewardedVideo", with false
// "video". A's unit stays empty while there is no AssignAdIds_Vorn object.
AdRequest AdLayer::request(Net n, bool video) const {
    AdRequest r;
    r.child_directed = true;
    auto* ids = AssignAdIds_Vorn::instance.get();
    switch (n) {
        case Net::A:
            if (ids) r.unit = video ? ids->admobRewarded : ids->admobInterstial;
            break;
        case Net::B:
            r.unit = video ? "rewardedVideo" : "video";
            break;
        case Net::C:
            r.unit = AssignAdIds_Vorn::_lovinid;
            break;
    }
    return r;
}

void AdLayer::start() {
    if (!has_networks()) return;
    auto* ids = AssignAdIds_Vorn::instance.get();
    // B and C get their keys before anything is loaded from them.
    net(Net::B).initialise(ids ? ids->videoGameId : std::string());
    net(Net::C).initialise(AssignAdIds_Vorn::_lovinid);
    net(Net::A).load_interstitial(request(Net::A, false));
    net(Net::A).load_reward_video(request(Net::A, true));
    net(Net::B).load_interstitial(request(Net::B, false));
    net(Net::B).load_reward_video(request(Net::B, true));
    net(Net::C).load_reward_video(request(Net::C, true));
    net(Net::C).load_interstitial(request(Net::C, false));
}

bool AdLayer::interstitial_loaded(Net n) {
    if (!has_networks() || full_screen_open()) return false;
    if (net(n).interstitial_ready()) return true;
    // A miss starts a load for A alone; callers preload C themselves. The result is still false
    // even if that load completes at once, so the new ad counts from the next call.
    if (n == Net::A) net(n).load_interstitial(request(n, false));
    return false;
}

void AdLayer::preload_interstitial(Net n) {
    if (has_networks() && !net(n).interstitial_ready()) net(n).load_interstitial(request(n, false));
}

bool AdLayer::video_ready(Net n) const {
    return has_networks() && !full_screen_open() && net(n).reward_video_ready();
}

void AdLayer::load_video(Net n) {
    if (has_networks() && !net(n).reward_video_ready()) net(n).load_reward_video(request(n, true));
}

// Wraps a show's callback with the bookkeeping for its end. Call it only when a show really
// follows, because it raises the open count at once.
std::function<void(ShowResult)> AdLayer::closing(Net n, bool video, AdNetwork::Done done) {
    ++open_;
    std::weak_ptr<bool> alive = life_;
    // The flag is shared by all copies of the callback. If a network answers and then throws, the
    // second answer is dropped and open_ goes 0, 1, 0 rather than to -1.
    auto given = std::make_shared<bool>(false);
    return [this, alive, given, n, video, done = std::move(done)](ShowResult r) {
        if (*given) return;
        *given = true;
        if (!alive.expired()) {
            // The count drops before the caller is told, so the caller may start another show from
            // inside its callback.
            --open_;
            // The next one is asked for now, so it is ready at the next break.
            if (video)
                net(n).load_reward_video(request(n, true));
            else
                net(n).load_interstitial(request(n, false));
        }
        // The caller hears even when the layer has gone; only the count and the reload are left
        // out.
        if (done) done(r);
    };
}

void AdLayer::show_interstitial_on(Net n, AdNetwork::Done done) {
    if (!has_networks() || full_screen_open() || !world_) {
        if (done) done(ShowResult::Failed);
        return;
    }
    auto answer = closing(n, false, std::move(done));
    try {
        // The network gets a copy, which leaves answer usable in the catch block.
        net(n).show_interstitial(answer);
    } catch (const std::exception& e) {
        GeneralScript::SendExceptionEmail(*world_, e.what());
        answer(ShowResult::Failed);
    }
}

// Refuses at once with Failed while another ad is open, before closing is called, so a refused
// show neither changes the count nor starts a load.
void AdLayer::show_video_on(Net n, AdNetwork::Done done) {
    if (!has_networks() || full_screen_open() || !world_) {
        if (done) done(ShowResult::Failed);
        return;
    }
    auto answer = closing(n, true, std::move(done));
    try {
        net(n).show_reward_video(answer);
    } catch (const std::exception& e) {
        GeneralScript::SendExceptionEmail(*world_, e.what());
        answer(ShowResult::Failed);
    }
}

gb::AdResult AdLayer::to_ad_result(ShowResult r) {
    switch (r) {
        case ShowResult::Finished:
            return gb::AdResult::Finished;
        case ShowResult::Skipped:
            return gb::AdResult::Skipped;
        case ShowResult::Failed:
            return gb::AdResult::Failed;
    }
    return gb::AdResult::Failed;
}

void AdLayer::show_banner() {
    if (auto* ids = AssignAdIds_Vorn::instance.get()) ids->ShowBanner();
}

void AdLayer::hide_banner() {
    if (auto* ids = AssignAdIds_Vorn::instance.get()) ids->HideBanner();
}

void AdLayer::show_interstitial() {
    if (auto* ids = AssignAdIds_Vorn::instance.get()) ids->CallInterstitialAd();
}

bool AdLayer::reward_video_ready() const {
    if (!reachable()) return false;
    for (Net n : {Net::A, Net::B, Net::C})
        if (video_ready(n)) return true;
    return false;
}

bool AdLayer::interstitial_ready() const {
    if (!reachable() || full_screen_open()) return false;
    // Asks the networks directly, since interstitial_loaded would start a load for A and this is
    // only a question.
    for (Net n : {Net::A, Net::B, Net::C})
        if (net(n).interstitial_ready()) return true;
    return false;
}

void AdLayer::show_reward_video(gb::AdDone done) {
    if (world_) {
        WatchRewardedVideoAd_Vorn::request(*world_, std::move(done));
        return;
    }
    if (done) done(gb::AdResult::NotLoaded);
}

void AdLayer::show_interstitial_then(gb::AdDone done) {
    // The unlocking badges' own order: mostly A-B-C; every third ad the video
    // networks first, taking turns.
    auto* ids = AssignAdIds_Vorn::instance.get();
    // The counter is shared with the placements and moves on even if nothing is shown. Without the
    // ids object it stays 1, which means A-B-C each time.
    int counter = ids ? ids->adsCounterNew : 1;
    if (ids) ++ids->adsCounterNew;
    std::array<Net, 3> order{Net::A, Net::B, Net::C};
    if (counter % 3 == 0) {
        // The first time the counter divides by three, unlock_orders_ is 0 and gives C-B-A; the
        // next time it is 1 and gives B-C-A.
        order = unlock_orders_ % 2 == 1 ? std::array<Net, 3>{Net::B, Net::C, Net::A}
                                        : std::array<Net, 3>{Net::C, Net::B, Net::A};
        ++unlock_orders_;
    }
    if (reachable())
        for (Net n : order)
            if (has_networks() && !full_screen_open() && net(n).interstitial_ready()) {
                show_interstitial_on(n, [done](ShowResult r) {
                    if (done) done(to_ad_result(r));
                });
                return;
            }
    // Nothing was ready, so C is asked to load for a later try and the caller is answered now
    // instead of waiting for it.
    if (has_networks()) preload_interstitial(Net::C);
    if (done) done(gb::AdResult::NotLoaded);
}

}  // namespace ads
