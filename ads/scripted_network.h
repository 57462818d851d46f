#pragma once
// A network with scripted answers for tests. Loads succeed while their
// `*_available` flag is set; shows answer with the scripted result at once,
// or are held until deliver() when `hold` is set (the child still watching).
// Every load and banner request is kept, so tests can check its tag.
#include <string>
#include <utility>
#include <vector>

#include "ads/ad_network.h"

namespace ads {

class ScriptedNetwork : public AdNetwork {
public:
    explicit ScriptedNetwork(std::string name) : name_(std::move(name)) {}

    // --- the script
    bool interstitial_available = true;
    bool video_available = true;
    ShowResult interstitial_answer = ShowResult::Finished;
    ShowResult video_answer = ShowResult::Finished;
    bool hold = false;

    // --- what was asked
    std::vector<AdRequest> requests;  // loads and banners, in order
    std::vector<std::string> log;     // "load_interstitial", "show_video", ...
    std::string key;                  // what initialise() was given
    int count(const std::string& entry) const;

    // Gives the held answers, oldest first.
    void deliver();
    size_t waiting() const { return held_.size(); }

    const std::string& name() const override { return name_; }
    void initialise(std::string_view k) override { key = std::string(k); }
    void create_banner(const AdRequest& request, BannerSize size, int position) override;
    bool has_banner() const override { return banner_; }
    void set_banner_visible(bool visible) override;
    void destroy_banner() override;

    void load_interstitial(const AdRequest& request) override;
    bool interstitial_ready() const override { return interstitial_.ready; }
    void show_interstitial(Done done) override;

    void load_reward_video(const AdRequest& request) override;
    bool reward_video_ready() const override { return video_.ready; }
    void show_reward_video(Done done) override;

    bool banner_visible = false;

private:
    // One kind of full-screen ad (interstitial or video): its script and state.
    struct Slot {
        const char* load_entry;
        const char* show_entry;
        AdEvent loaded, load_failed;
        bool ready = false;
    };
    void load(Slot& slot, const AdRequest& request, bool available);
    void show(Slot& slot, Done done, ShowResult scripted);
    void answer(Done done, ShowResult result);

    std::string name_;
    Slot interstitial_{"load_interstitial", "show_interstitial", AdEvent::InterstitialLoaded,
                       AdEvent::InterstitialLoadFailed};
    Slot video_{"load_video", "show_video", AdEvent::VideoLoaded, AdEvent::VideoLoadFailed};
    bool banner_ = false;
    std::vector<std::pair<Done, ShowResult>> held_;
};

}  // namespace ads
