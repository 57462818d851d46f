#pragma once
// Network C's adapter. Its SDK shows interstitials (preloaded ahead) and
// rewarded interstitials without a callback; what happened comes back later
// as a string event (network_c_events.h). The adapter turns those strings
// into the answers of the shows that are waiting and into typed events:
//
//   reward approved      the waiting rewarded show is Finished
//   rewarded hidden      the waiting rewarded show, if not yet approved, is Skipped
//   interstitial hidden  the waiting interstitial is Finished; without one, the next is preloaded
//   "LOADFAILED"         the rewarded interstitial is loaded again, at most once per kReloadGap
//
// A string that is no event, or an approval with no video of ours showing,
// changes nothing and goes to the error reporter.
#include <memory>
#include <string>
#include <string_view>

#include "ads/ad_network.h"
#include "ads/network_c_events.h"

namespace ads {

class CSdk {
public:
    using EventSink = std::function<void(std::string_view)>;
    virtual ~CSdk() = default;
    virtual void set_sdk_key(std::string_view key) = 0;
    virtual void initialise() = 0;
    virtual void set_event_listener(EventSink sink) = 0;
    virtual void preload_interstitial(const AdRequest& request) = 0;
    virtual bool has_preloaded_interstitial() const = 0;
    virtual void show_preloaded_interstitial() = 0;
    virtual void load_rewarded_interstitial(const AdRequest& request) = 0;
    virtual bool is_rewarded_interstitial_ready() const = 0;
    virtual void show_rewarded_interstitial() = 0;
};

class NetworkC : public AdNetwork {
public:
    // A rewarded load that keeps failing is tried again this often at most.
    static constexpr double kReloadGap = 10.0;

    explicit NetworkC(std::unique_ptr<CSdk> sdk, std::string name = "C");
    ~NetworkC() override;

    CSdk& sdk() { return *sdk_; }

    const std::string& name() const override { return name_; }
    void initialise(std::string_view key) override;
    void on_frame(double now) override;

    void load_interstitial(const AdRequest& request) override;
    bool interstitial_ready() const override { return sdk_->has_preloaded_interstitial(); }
    void show_interstitial(Done done) override;

    void load_reward_video(const AdRequest& request) override;
    bool reward_video_ready() const override { return sdk_->is_rewarded_interstitial_ready(); }
    void show_reward_video(Done done) override;

    // What the SDK sends.
    void on_event(std::string_view text);

private:
    static void give(Done& waiting, ShowResult result);
    void reload_rewarded();
    void reload_rewarded_soon();

    std::string name_;
    std::unique_ptr<CSdk> sdk_;
    AdRequest interstitial_request_, video_request_;
    Done interstitial_waiting_, video_waiting_;
    double now_ = 0;
    double last_video_load_ = -kReloadGap;
    bool reload_due_ = false;
    std::shared_ptr<bool> life_ = std::make_shared<bool>(true);
};

}  // namespace ads
