/*
 * Turns network C's text events into answers for the shows that wait for them. A show stores its
 * callback in a waiting slot and calls the SDK; on_event parses what comes back and give empties
 * the slot with the result. A filled slot means a show is running. on_frame supplies the clock
 * that spaces out reloads of reward videos after failures.
 */
#include "ads/network_c.h"

#include <algorithm>
#include <utility>

namespace ads {

NetworkC::NetworkC(std::unique_ptr<CSdk> sdk, std::string name)
    : name_(std::move(name)), sdk_(std::move(sdk)) {
    std::weak_ptr<bool> alive = life_;
    sdk_->set_event_listener([this, alive](std::string_view text) {
        if (!alive.expired()) on_event(text);
    });
}

NetworkC::~NetworkC() {
    *life_ = false;
}

void NetworkC::initialise(std::string_view key) {
    sdk_->set_sdk_key(key);
    sdk_->initialise();
}

void NetworkC::on_frame(double now) {
    now_ = now;
    if (reload_due_ && now_ >= last_video_load_ + kReloadGap) reload_rewarded();
}

void NetworkC::load_interstitial(const AdRequest& request) {
    interstitial_request_ = request;
    sdk_->preload_interstitial(request);
}

void NetworkC::show_interstitial(Done done) {
    if (interstitial_waiting_) {  // the SDK shows one at a time
        if (done) done(ShowResult::Failed);
        return;
    }
    // Stored before the SDK is called, because the SDK may send its event from inside that call.
    interstitial_waiting_ = std::move(done);
    sdk_->show_preloaded_interstitial();
}

void NetworkC::load_reward_video(const AdRequest& request) {
    video_request_ = request;
    // Any load, whoever asked for it, cancels the pending reload and starts the gap again.
    reload_due_ = false;
    last_video_load_ = now_;
    sdk_->load_rewarded_interstitial(request);
}

void NetworkC::show_reward_video(Done done) {
    if (video_waiting_) {
        if (done) done(ShowResult::Failed);
        return;
    }
    video_waiting_ = std::move(done);
    sdk_->show_rewarded_interstitial();
}

void NetworkC::give(Done& waiting, ShowResult result) {
    // The slot is emptied before the callback runs, so the callback can start a new show without
    // being refused or having its own callback wiped.
    Done d = std::move(waiting);
    waiting = nullptr;
    if (d) d(result);
}

void NetworkC::reload_rewarded() {
    load_reward_video(video_request_);
}

// A load that fails at once would fail again at once: not more often than
// every kReloadGap seconds.
void NetworkC::reload_rewarded_soon() {
    // A load that fails inside its own call has last_video_load_ equal to now_, so it is put off
    // to on_frame instead of calling itself again.
    if (now_ >= last_video_load_ + kReloadGap)
        reload_rewarded();
    else
        reload_due_ = true;
}

void NetworkC::on_event(std::string_view text) {
    std::string problem;
    const std::optional<CEvent> event = parse_c_event(text, problem);
    if (!event) {
        // An unreadable event answers nobody: a show that is waiting keeps waiting for the next
        // one.
        report("network " + name_ + " sent " + problem + ": \"" + printable_c_event(text) + "\"; ignored");
        return;
    }
    switch (event->kind) {
        case CEventKind::RewardApproved:
            emit(AdEvent::RewardGranted);
            if (video_waiting_) {
                give(video_waiting_, ShowResult::Finished);  // the layer loads the next one
            } else {
                // Nobody of ours asked for this video: nobody is paid.
                report("network " + name_ + " approved a reward while no video of the game was showing");
                reload_rewarded_soon();
            }
            break;
        case CEventKind::RewardedHidden:
            emit(AdEvent::Closed);
            // After an approved reward the slot is already empty; if it is still filled, the video
            // closed without one and counts as skipped.
            if (video_waiting_) give(video_waiting_, ShowResult::Skipped);
            break;
        case CEventKind::InterstitialHidden:
            emit(AdEvent::Closed);
            // With nobody waiting, the layer will not reload, so the next interstitial is
            // requested here with the last request used.
            if (interstitial_waiting_)
                give(interstitial_waiting_, ShowResult::Finished);  // the layer preloads the next one
            else
                sdk_->preload_interstitial(interstitial_request_);
            break;
        case CEventKind::RewardedLoadFailed:
            emit(AdEvent::VideoLoadFailed);
            reload_rewarded_soon();
            break;
        case CEventKind::InterstitialLoaded:
            emit(AdEvent::InterstitialLoaded);
            break;
        case CEventKind::InterstitialLoadFailed:
            emit(AdEvent::InterstitialLoadFailed);
            break;
        case CEventKind::RewardedLoaded:
            emit(AdEvent::VideoLoaded);
            break;
        case CEventKind::InterstitialDisplayed:
        case CEventKind::RewardedDisplayed:
            emit(AdEvent::Opened);
            break;
        case CEventKind::InterstitialDisplayFailed:
            if (interstitial_waiting_) give(interstitial_waiting_, ShowResult::Failed);
            break;
        case CEventKind::RewardedDisplayFailed:
            // No reload here: the answer reaches the layer, which loads the next video itself.
            if (video_waiting_) give(video_waiting_, ShowResult::Failed);
            break;
    }
}

}  // namespace ads
