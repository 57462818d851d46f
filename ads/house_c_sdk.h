#pragma once
// Network C's SDK in the house version: the game's own cards (as the other
// house networks show them), telling what happened in network C's strings.
#include "ads/house_network.h"
#include "ads/network_c.h"

namespace ads {

class HouseCSdk : public CSdk {
public:
    explicit HouseCSdk(const HouseStage& stage) : cards_("C", stage, false) {}
    ~HouseCSdk() override;

    const HouseNetwork& cards() const { return cards_; }
    const std::string& key() const { return key_; }

    void set_sdk_key(std::string_view key) override { key_ = std::string(key); }
    void initialise() override {}
    void set_event_listener(EventSink sink) override { sink_ = std::move(sink); }
    void preload_interstitial(const AdRequest& request) override;
    bool has_preloaded_interstitial() const override { return cards_.interstitial_ready(); }
    void show_preloaded_interstitial() override;
    void load_rewarded_interstitial(const AdRequest& request) override;
    bool is_rewarded_interstitial_ready() const override { return cards_.reward_video_ready(); }
    void show_rewarded_interstitial() override;

private:
    void send(std::string_view text) const;

    HouseNetwork cards_;
    std::string key_;
    EventSink sink_;
    std::shared_ptr<bool> life_ = std::make_shared<bool>(true);
};

}  // namespace ads
