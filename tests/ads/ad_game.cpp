#include "tests/ads/ad_game.h"

#include "ads/AdsCaller_Vorn.h"
#include "ads/AssignAdIds_Vorn.h"
#include "ads/CheckInternetConnectivity_Vorn.h"
#include "ads/WatchRewardedVideoAd_Vorn.h"
#include "app/game_scripts.h"
#include "platform/engine/registry.h"
#include "platform/engine/world.h"

namespace ads_test {

gb::Game::Options options() {
    gb::Game::Options o;
    o.register_scripts = [](gb::ScriptRegistry& r) {
        register_game_scripts(r);
        r.add<MessageLog>("MessageLog");
    };
    return o;
}

AdGame::AdGame(Setup setup) : game(options()) {
    layer.attach(game.world());
    if (setup.house) {
        layer.use_house_networks();
    } else {
        auto na = std::make_unique<ads::ScriptedNetwork>("A");
        auto nb = std::make_unique<ads::ScriptedNetwork>("B");
        a = na.get();
        b = nb.get();
        std::unique_ptr<ads::AdNetwork> nc;
        if (setup.c_strings) {
            auto sdk = std::make_unique<ScriptedCSdk>();
            c_sdk = sdk.get();
            auto adapter = std::make_unique<ads::NetworkC>(std::move(sdk));
            c_adapter = adapter.get();
            nc = std::move(adapter);
        } else {
            auto scripted = std::make_unique<ads::ScriptedNetwork>("C");
            c = scripted.get();
            nc = std::move(scripted);
        }
        layer.use_networks(std::move(na), std::move(nb), std::move(nc));
    }
    gb::World& w = game.world();
    if (setup.network_probe)
        w.add_system(*setup.network_probe);
    else
        w.add_system(probe);
    if (setup.remote_config)
        w.add_system(*setup.remote_config);
    else
        w.add_system(remote);
    w.add_system(toasts);
    w.add_system(errors);
}

void AdGame::start_service() {
    gb::GameObject& o = game.world().create("AdService");
    o.add<AssignAdIds_Vorn>();
    o.add<WatchRewardedVideoAd_Vorn>();
    o.add<CheckInternetConnectivity_Vorn>();
    game.frame();
}

gb::GameObject& AdGame::placement(bool level_complete) {
    gb::GameObject& o = game.world().create("AdsCaller");
    o.set_active(false);
    o.add<AdsCaller_Vorn>().isLevelComplete = level_complete;
    return o;
}

void AdGame::pulse(gb::GameObject& caller) {
    caller.set_active(true);
    caller.set_active(false);
    game.frame();
}

void AdGame::set_all_ready(bool interstitials, bool videos) {
    for (auto* n : {a, b, c}) {
        if (!n) continue;
        n->interstitial_available = interstitials;
        n->video_available = videos;
        n->load_interstitial({});
        n->load_reward_video({});
        n->log.clear();
    }
    if (c_sdk) {
        c_sdk->interstitial_available = interstitials;
        c_sdk->video_available = videos;
        c_adapter->load_interstitial({});
        c_adapter->load_reward_video({});
        c_sdk->log.clear();
    }
}

void AdGame::clear_logs() {
    for (auto* n : {a, b, c})
        if (n) n->log.clear();
    if (c_sdk) c_sdk->log.clear();
}

std::vector<std::string> AdGame::shown(const std::string& what) const {
    std::vector<std::string> out;
    for (auto* n : {a, b, c})
        for (int i = 0; n && i < n->count(what); ++i) out.push_back(n->name());
    for (int i = 0; c_sdk && i < c_sdk->count(what); ++i) out.push_back("C");
    return out;
}

}  // namespace ads_test
