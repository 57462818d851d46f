#pragma once
// The game's ad service: three networks (A, B, C) behind one interface, with
// the habits of each network's adapter (what is loaded when, what is loaded
// again after a show), one full-screen ad at a time, and the connectivity
// check. The placements, reward buttons and the reward dispatcher decide
// which network to try; the layer does the trying.
//
// It is the world's gb::AdService, so the calls of the rest of the game
// (banners, the home button's interstitial, the lock badges' videos and
// interstitials) go through the same sequences. Declare it after the world it
// serves: it leaves the world when it goes.
#include <array>
#include <functional>
#include <memory>

#include "ads/ad_network.h"
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/services/ads.h"

namespace gb {
class World;
}

namespace ads {

enum class Net { A = 0, B = 1, C = 2 };
const char* net_name(Net n);

// Where the house networks draw their cards: the templates named in the ad
// service's scene data, and the world they are copied into.
struct HouseStage {
    gb::World* world = nullptr;
    gb::Ref<gb::GameObject> interstitial_card;
    gb::Ref<gb::GameObject> video_card;
    gb::Ref<gb::GameObject> banner;
};

class AdLayer : public gb::AdService {
public:
    AdLayer() = default;
    ~AdLayer() override;
    AdLayer(const AdLayer&) = delete;
    AdLayer& operator=(const AdLayer&) = delete;

    // The world's ad layer, or nullptr when its ad service is another one.
    static AdLayer* of(const gb::World& world);

    // Becomes the world's ad service (first in the list of systems).
    void attach(gb::World& world);
    // Scripted or other networks. `local`: they need no internet, so the
    // connectivity check is skipped.
    void use_networks(std::unique_ptr<AdNetwork> a, std::unique_ptr<AdNetwork> b,
                      std::unique_ptr<AdNetwork> c, bool local = false);
    // The game's own cards for all three networks (local).
    void use_house_networks();

    bool has_networks() const { return nets_[0] != nullptr; }
    AdNetwork& net(Net n) const { return *nets_[static_cast<int>(n)]; }
    bool local() const { return local_; }
    HouseStage& house_stage() { return stage_; }

    // Some network can be reached at all (always, for local networks).
    bool reachable() const;
    // The connectivity check (CheckInternetConnectivity_Vorn): `answer` is
    // called exactly once, yes or no.
    void probe(std::function<void(bool)> answer);

    // Loads at start (the service object calls it once it is created).
    void start();

    // --- the adapters' habits
    // A and C: asking starts a load when none is ready.
    bool interstitial_loaded(Net n);
    void preload_interstitial(Net n);
    bool video_ready(Net n) const;
    void load_video(Net n);
    // One full-screen ad at a time; `done` is called exactly once. The
    // network loads its next ad after each show.
    void show_interstitial_on(Net n, AdNetwork::Done done);
    void show_video_on(Net n, AdNetwork::Done done);
    bool full_screen_open() const { return open_ > 0; }

    // --- gb::AdService
    void show_banner() override;
    void hide_banner() override;
    void show_interstitial() override;
    bool online() const override { return reachable(); }
    bool reward_video_ready() const override;
    bool interstitial_ready() const override;
    void show_reward_video(gb::AdDone done) override;
    void show_interstitial_then(gb::AdDone done) override;

    static gb::AdResult to_ad_result(ShowResult r);

private:
    AdRequest request(Net n, bool video) const;
    void listen(Net n);
    std::function<void(ShowResult)> closing(Net n, bool video, AdNetwork::Done done);

    gb::World* world_ = nullptr;
    std::array<std::unique_ptr<AdNetwork>, 3> nets_;
    bool local_ = false;
    HouseStage stage_;
    int open_ = 0;
    int unlock_orders_ = 0;  // interstitial unlocks sent through orders B-C-A / C-B-A
    std::shared_ptr<bool> life_ = std::make_shared<bool>(true);
};

}  // namespace ads
