/*
 * Stands in for an ad network by copying card templates from the shared stage into the world. A
 * load only checks that the template exists and sets a flag; a show clears the flag, copies the
 * card and waits for its HouseAdCard script to report the result. The banner is one kept copy that
 * lives until destroy_banner.
 */
#include "ads/house_network.h"

#include <utility>

#include "ads/HouseAdCard.h"
#include "platform/engine/world.h"

namespace ads {
namespace {

// Banner places by position code: top, bottom, the four corners, the middle
// (reference pixels, the canvas centre at 0,0).
gb::Vec3 banner_place(int position, BannerSize size) {
    // A 660 wide strip centred at 960 - 330 = 630 ends exactly at the right edge, 960. A smart
    // banner spans the full width, so it stays centred.
    const float half_w = size == BannerSize::Smart ? 0.f : 960.f - 330.f;
    constexpr float kTop = 540.f - 56.f;
    switch (position) {
        case 1:
            return {0, -kTop, 0};
        case 2:
            return {-half_w, kTop, 0};
        case 3:
            return {half_w, kTop, 0};
        case 4:
            return {-half_w, -kTop, 0};
        case 5:
            return {half_w, -kTop, 0};
        case 6:
            return {0, 0, 0};
        default:
            return {0, kTop, 0};
    }
}

}  // namespace

HouseNetwork::HouseNetwork(std::string name, const HouseStage& stage, bool offers_banner)
    : name_(std::move(name)), stage_(stage), offers_banner_(offers_banner) {}

HouseNetwork::~HouseNetwork() {
    *life_ = false;
}

void HouseNetwork::create_banner(const AdRequest& request, BannerSize size, int position) {
    requests.push_back(request);
    // One banner at a time: a second call changes nothing until destroy_banner has run, though its
    // request is still recorded.
    if (!offers_banner_ || banner_ || !stage_.world) return;
    const gb::GameObject* original = stage_.banner.get();
    if (!original) return;
    gb::World& w = *stage_.world;
    gb::GameObject& b = w.instantiate(*original);
    w.keep_across_loads(b);
    if (gb::GameObject* strip = b.children().empty() ? nullptr : b.children().front().get()) {
        strip->set_position(banner_place(position, size));
        if (size == BannerSize::Smart) strip->set_scale({1920.f / 660.f, 1, 1});
    }
    banner_ = b.ref();
}

bool HouseNetwork::has_banner() const {
    return static_cast<bool>(banner_);
}

void HouseNetwork::set_banner_visible(bool visible) {
    if (gb::GameObject* b = banner_.get()) b->set_active(visible);
}

void HouseNetwork::destroy_banner() {
    if (gb::GameObject* b = banner_.get()) b->world().destroy(*b);
    banner_.reset();
}

void HouseNetwork::load_interstitial(const AdRequest& request) {
    requests.push_back(request);
    // The outcome is known at once, so the listener runs before this call returns.
    interstitial_loaded_ = static_cast<bool>(stage_.interstitial_card);
    emit(interstitial_loaded_ ? AdEvent::InterstitialLoaded : AdEvent::InterstitialLoadFailed);
}

bool HouseNetwork::interstitial_ready() const {
    return interstitial_loaded_ && stage_.interstitial_card;
}

void HouseNetwork::show_interstitial(Done done) {
    // Cleared before the card is tried, so one load covers one show even if that show fails.
    interstitial_loaded_ = false;
    show_card(stage_.interstitial_card, false, std::move(done));
}

void HouseNetwork::load_reward_video(const AdRequest& request) {
    requests.push_back(request);
    video_loaded_ = static_cast<bool>(stage_.video_card);
    emit(video_loaded_ ? AdEvent::VideoLoaded : AdEvent::VideoLoadFailed);
}

bool HouseNetwork::reward_video_ready() const {
    return video_loaded_ && stage_.video_card;
}

void HouseNetwork::show_reward_video(Done done) {
    video_loaded_ = false;
    show_card(stage_.video_card, true, std::move(done));
}

void HouseNetwork::show_card(const gb::Ref<gb::GameObject>& card, bool video, Done done) {
    const gb::GameObject* original = card.get();
    if (!original || !stage_.world) {
        if (done) done(ShowResult::Failed);
        return;
    }
    gb::World& w = *stage_.world;
    gb::GameObject& copy = w.instantiate(*original);
    w.keep_across_loads(copy);
    auto* script = copy.get<HouseAdCard>();
    // A template without the script could never report its end, so the copy is removed and the
    // show fails.
    if (!script) {
        w.destroy(copy);
        if (done) done(ShowResult::Failed);
        return;
    }
    emit(AdEvent::Opened);
    std::weak_ptr<bool> alive = life_;
    // Closed goes out first, then the reward event, then the caller's answer. The caller is
    // answered even if the network is gone by then.
    script->on_done = [this, alive, video, done = std::move(done)](ShowResult r) {
        if (!alive.expired()) {
            emit(AdEvent::Closed);
            if (video && r == ShowResult::Finished) emit(AdEvent::RewardGranted);
        }
        if (done) done(r);
    };
    // Activated last, when on_done is already in place to receive the result.
    copy.set_active(true);
}

}  // namespace ads
