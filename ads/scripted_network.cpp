#include "ads/scripted_network.h"

namespace ads {

int ScriptedNetwork::count(const std::string& entry) const {
    int n = 0;
    for (auto& e : log) n += e == entry;
    return n;
}

void ScriptedNetwork::create_banner(const AdRequest& request, BannerSize size, int position) {
    requests.push_back(request);
    log.push_back(std::string("create_banner ") + (size == BannerSize::Standard ? "standard" : "smart") +
                  " " + std::to_string(position));
    banner_ = true;
}

void ScriptedNetwork::set_banner_visible(bool visible) {
    log.emplace_back(visible ? "show_banner" : "hide_banner");
    banner_visible = visible;
}

void ScriptedNetwork::destroy_banner() {
    log.emplace_back("destroy_banner");
    banner_ = false;
    banner_visible = false;
}

void ScriptedNetwork::load_interstitial(const AdRequest& request) {
    requests.push_back(request);
    log.emplace_back("load_interstitial");
    interstitial_loaded_ = interstitial_available;
    emit(interstitial_loaded_ ? AdEvent::InterstitialLoaded : AdEvent::InterstitialLoadFailed);
}

void ScriptedNetwork::show_interstitial(Done done) {
    log.emplace_back("show_interstitial");
    const bool had = interstitial_loaded_;
    interstitial_loaded_ = false;
    answer(std::move(done), had ? interstitial_answer : ShowResult::Failed);
}

void ScriptedNetwork::load_reward_video(const AdRequest& request) {
    requests.push_back(request);
    log.emplace_back("load_video");
    video_loaded_ = video_available;
    emit(video_loaded_ ? AdEvent::VideoLoaded : AdEvent::VideoLoadFailed);
}

void ScriptedNetwork::show_reward_video(Done done) {
    log.emplace_back("show_video");
    const bool had = video_loaded_;
    video_loaded_ = false;
    answer(std::move(done), had ? video_answer : ShowResult::Failed);
}

void ScriptedNetwork::answer(Done done, ShowResult result) {
    if (hold)
        held_.emplace_back(std::move(done), result);
    else if (done)
        done(result);
}

void ScriptedNetwork::deliver() {
    auto held = std::move(held_);
    held_.clear();
    for (auto& [done, result] : held)
        if (done) done(result);
}

}  // namespace ads
