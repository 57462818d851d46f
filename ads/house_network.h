#pragma once
// The game's own network: instead of outside ads it shows child-safe cards
// drawn in the house style (the game's modes and recipes), copied from scene
// templates over whatever scene runs and kept across scene loads until the
// child closes them. Nothing on a card leads out of the game.
//
// Loads need no internet: a load is ready when the card's template is there.
// Every load is recorded with its child-directed tag.
#include <memory>
#include <string>
#include <vector>

#include "ads/ad_layer.h"
#include "ads/ad_network.h"

namespace ads {

class HouseNetwork : public AdNetwork {
public:
    // `offers_banner`: only network A has a banner.
    HouseNetwork(std::string name, const HouseStage& stage, bool offers_banner);
    ~HouseNetwork() override;

    std::vector<AdRequest> requests;

    const std::string& name() const override { return name_; }

    void create_banner(const AdRequest& request, BannerSize size, int position) override;
    bool has_banner() const override;
    void set_banner_visible(bool visible) override;
    void destroy_banner() override;

    void load_interstitial(const AdRequest& request) override;
    bool interstitial_ready() const override;
    void show_interstitial(Done done) override;

    void load_reward_video(const AdRequest& request) override;
    bool reward_video_ready() const override;
    void show_reward_video(Done done) override;

private:
    void show_card(const gb::Ref<gb::GameObject>& card, bool video, Done done);

    std::string name_;
    const HouseStage& stage_;
    bool offers_banner_;
    bool interstitial_loaded_ = false;
    bool video_loaded_ = false;
    gb::Ref<gb::GameObject> banner_;
    std::shared_ptr<bool> life_ = std::make_shared<bool>(true);
};

}  // namespace ads
