/*
 * Assembles a game whose ads run through scripted networks, and gives tests short ways to trigger
 * a placement and read which network was asked. The constructor wires the layer and the services
 * first; start_service() then creates the scripts that use them. With house networks a, b and c
 * stay null, so set_all_ready(), clear_logs() and shown() need the scripted ones.
 */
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

AdGame::AdGame(bool house) : game(options()) {
    layer.attach(game.world());
    if (house) {
        layer.use_house_networks();
    } else {
        auto na = std::make_unique<ads::ScriptedNetwork>("A");
        auto nb = std::make_unique<ads::ScriptedNetwork>("B");
        auto nc = std::make_unique<ads::ScriptedNetwork>("C");
        // The plain pointers are taken before ownership moves into the layer, which then keeps the
        // networks alive.
        a = na.get();
        b = nb.get();
        c = nc.get();
        layer.use_networks(std::move(na), std::move(nb), std::move(nc));
    }
    gb::World& w = game.world();
    w.add_system(probe);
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
    // Hidden before the script is added, so that the placement first becomes active in pulse().
    o.set_active(false);
    o.add<AdsCaller_Vorn>().isLevelComplete = level_complete;
    return o;
}

// Ends hidden again, so the same placement can be pulsed repeatedly; the frame runs only after
// both switches.
void AdGame::pulse(gb::GameObject& caller) {
    caller.set_active(true);
    caller.set_active(false);
    game.frame();
}

void AdGame::set_all_ready(bool interstitials, bool videos) {
    for (auto* n : {a, b, c}) {
        n->interstitial_available = interstitials;
        n->video_available = videos;
        n->load_interstitial({});
        n->load_reward_video({});
        // Cleared last, so the preparing loads leave no trace in what a test counts.
        n->log.clear();
    }
}

void AdGame::clear_logs() {
    for (auto* n : {a, b, c}) n->log.clear();
}

// Grouped by network, not by time: two requests to A and one to C give A, A, C whatever their
// order was.
std::vector<std::string> AdGame::shown(const std::string& what) const {
    std::vector<std::string> out;
    for (auto* n : {a, b, c})
        for (int i = 0; i < n->count(what); ++i) out.push_back(n->name());
    return out;
}

}  // namespace ads_test
