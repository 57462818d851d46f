/*
 * Plays an ad network in memory: banner, load and show calls go into `log`, and loads and banner
 * creations also keep their request. Interstitials and videos share load() and show() through a
 * Slot holding their log words, events and ready flag. A load sets the flag and a show uses it up;
 * answer() then calls back at once or queues the result for deliver().
 */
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

void ScriptedNetwork::load(Slot& slot, const AdRequest& request, bool available) {
    requests.push_back(request);
    log.emplace_back(slot.load_entry);
    // A load scripted to fail also clears an ad left ready by an earlier load.
    slot.ready = available;
    emit(slot.ready ? slot.loaded : slot.load_failed);
}

void ScriptedNetwork::show(Slot& slot, Done done, ShowResult scripted) {
    log.emplace_back(slot.show_entry);
    const bool had = slot.ready;
    // Cleared before the answer, so a callback that loads the next ad at once does not have its
    // new flag wiped.
    slot.ready = false;
    answer(std::move(done), had ? scripted : ShowResult::Failed);
}

void ScriptedNetwork::load_interstitial(const AdRequest& request) {
    load(interstitial_, request, interstitial_available);
}

void ScriptedNetwork::show_interstitial(Done done) {
    show(interstitial_, std::move(done), interstitial_answer);
}

void ScriptedNetwork::load_reward_video(const AdRequest& request) {
    load(video_, request, video_available);
}

void ScriptedNetwork::show_reward_video(Done done) {
    show(video_, std::move(done), video_answer);
}

void ScriptedNetwork::answer(Done done, ShowResult result) {
    // The result is stored with the callback, so changing the scripted answer later does not alter
    // a held one.
    if (hold)
        held_.emplace_back(std::move(done), result);
    else if (done)
        done(result);
}

void ScriptedNetwork::deliver() {
    // The queue is moved out first because a callback may show another ad and add to held_ during
    // the loop; that answer waits for the next deliver().
    auto held = std::move(held_);
    held_.clear();
    for (auto& [done, result] : held)
        if (done) done(result);
}

}  // namespace ads
