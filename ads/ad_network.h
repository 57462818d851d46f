#pragma once
// One ad network as the ad layer sees it: a banner, an interstitial that is
// loaded ahead and asked whether it is ready, and a reward video that ends
// finished, skipped or failed. Each of the three networks the layer uses is
// one of these (the game's house cards, or a scripted one in tests).
//
// Every show is answered exactly once through its callback, now or in a later
// frame. Load outcomes come as events; they never answer a show.
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace ads {

enum class ShowResult {
    Finished,  // closed after it was seen (a reward video: watched to the end)
    Skipped,   // a reward video closed early: no reward
    Failed,    // could not be shown, or broke off
};

enum class BannerSize { Standard, Smart };

// What goes with every load: the unit it is for and the child-directed tag,
// which the layer always sets (the game is for young children).
struct AdRequest {
    std::string unit;
    bool child_directed = true;
};

enum class AdEvent {
    InterstitialLoaded,
    InterstitialLoadFailed,
    VideoLoaded,
    VideoLoadFailed,
    Opened,
    Closed,
    RewardGranted,
};

class AdNetwork {
public:
    using Done = std::function<void(ShowResult)>;
    using Listener = std::function<void(AdEvent)>;

    virtual ~AdNetwork() = default;
    // The network's short name in logs and tests ("A", "B", "C").
    virtual const std::string& name() const = 0;
    // The game id or SDK key the network starts with.
    virtual void initialise(std::string_view /*key*/) {}

    // --- banner (networks without one ignore these)
    virtual void create_banner(const AdRequest& /*request*/, BannerSize /*size*/, int /*position*/) {}
    virtual bool has_banner() const { return false; }
    virtual void set_banner_visible(bool /*visible*/) {}
    virtual void destroy_banner() {}

    // --- interstitial
    virtual void load_interstitial(const AdRequest& request) = 0;
    virtual bool interstitial_ready() const = 0;
    virtual void show_interstitial(Done done) = 0;

    // --- reward video
    virtual void load_reward_video(const AdRequest& request) = 0;
    virtual bool reward_video_ready() const = 0;
    virtual void show_reward_video(Done done) = 0;

    void set_listener(Listener listener) { listener_ = std::move(listener); }

protected:
    void emit(AdEvent event) const {
        if (listener_) listener_(event);
    }

private:
    Listener listener_;
};

}  // namespace ads
