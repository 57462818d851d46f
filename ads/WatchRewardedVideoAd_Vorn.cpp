/*
 * Finds a network that can play a reward video and brings the result back to whoever asked.
 * Buttons come in through ask_for() or CallRewardedAd() and get a message; code comes in through
 * request() and gets a callback. Both lead to run(), which probes the connection and then picks
 * network A alone or a configured order. Without an ad layer, the platform's ad service is used
 * instead.
 */
#include "ads/WatchRewardedVideoAd_Vorn.h"

#include <memory>
#include <utility>

#include "ads/AssignAdIds_Vorn.h"
#include "ads/ad_layer.h"
#include "ads/reward_orders.h"
#include "ads/show_ads.h"
#include "platform/engine/world.h"
#include "platform/services/toast.h"

namespace {

// Wraps `answer` so it can only be given once.
gb::AdDone once(gb::AdDone answer) {
    // Shared, because copies of the returned function must agree on whether the answer was given.
    auto given = std::make_shared<bool>(false);
    return [given, answer = std::move(answer)](gb::AdResult r) {
        if (*given) return;
        *given = true;
        if (answer) answer(r);
    };
}

void show_video(ads::AdLayer& layer, ads::Net n, const gb::AdDone& answer) {
    layer.show_video_on(n, [answer](ads::ShowResult r) { answer(ads::AdLayer::to_ad_result(r)); });
}

// Network A alone: a slow network, or no rotation configured.
void a_alone(gb::World& w, ads::AdLayer& layer, const gb::AdDone& answer, bool told_slow) {
    if (layer.video_ready(ads::Net::A)) {
        show_video(layer, ads::Net::A, answer);
        return;
    }
    // The load is for a later request; this one is answered now rather than kept waiting.
    layer.load_video(ads::Net::A);
    // The child hears why nothing comes, once.
    if (!told_slow) gb::toast(w, WatchRewardedVideoAd_Vorn::kNoVideo);
    answer(gb::AdResult::NotLoaded);
}

void try_order(gb::World& w, ads::AdLayer& layer, const ads::RewardOrder& order, const gb::AdDone& answer) {
    // Checked again, since the connection may have gone while the probe was running.
    if (!layer.reachable()) {
        gb::toast(w, WatchRewardedVideoAd_Vorn::kNoInternet);
        answer(gb::AdResult::NotLoaded);
        return;
    }
    // The first network with a video ready wins, and those passed over on the way are asked to
    // load, except B. With the order C, B, A and only A ready, C starts loading, B is skipped and
    // A plays.
    for (ads::Net n : order) {
        if (layer.video_ready(n)) {
            show_video(layer, n, answer);
            return;
        }
        if (n != ads::Net::B) layer.load_video(n);
    }
    gb::toast(w, WatchRewardedVideoAd_Vorn::kNoVideo);
    answer(gb::AdResult::NotLoaded);
}

}  // namespace

void WatchRewardedVideoAd_Vorn::on_created() {
    // The first dispatcher stays registered; a later one remains in its scene without replacing
    // it.
    if (!instance) instance = game_object().get_ref<WatchRewardedVideoAd_Vorn>();
}

void WatchRewardedVideoAd_Vorn::on_destroyed() {
    if (instance.get() == this) instance.reset();
}

void WatchRewardedVideoAd_Vorn::CallRewardedAd() {
    // The answer goes to the object that asked, whoever registers after it.
    gb::Ref<gb::GameObject> asker = callBackObject;
    run([asker](gb::AdResult r) {
        gb::GameObject* obj = asker.get();
        // The asker may have been destroyed during the video, in which case nobody is told.
        if (!obj) return;
        const char* message = r == gb::AdResult::Finished  ? kWatched
                              : r == gb::AdResult::Skipped ? kSkipped
                                                           : kFailed;
        obj->world().deliver_message(*obj, message);
    });
}

// Uses the dispatcher when there is one and an ad layer too, and the platform's ad service when
// there is no layer. A layer without a dispatcher gives NotLoaded at once.
void WatchRewardedVideoAd_Vorn::request(gb::World& world, gb::AdDone answer) {
    answer = once(std::move(answer));
    if (auto* self = instance.get(); self && ads::AdLayer::of(world)) {
        self->run(std::move(answer));
        return;
    }
    if (auto* other = gb::AdService::of(world); other && !ads::AdLayer::of(world)) {
        other->show_reward_video(std::move(answer));
        return;
    }
    answer(gb::AdResult::NotLoaded);
}

void WatchRewardedVideoAd_Vorn::ask_for(gb::World& world, gb::GameObject& target) {
    // Set first, because CallRewardedAd() reads the asker from here.
    callBackObject = target.ref();
    if (auto* self = instance.get()) {
        self->CallRewardedAd();
        return;
    }
    gb::Ref<gb::GameObject> asker = target.ref();
    request(world, [asker](gb::AdResult r) {
        gb::GameObject* obj = asker.get();
        if (!obj) return;
        obj->world().deliver_message(*obj, r == gb::AdResult::Finished  ? kWatched
                                           : r == gb::AdResult::Skipped ? kSkipped
                                                                        : kFailed);
    });
}

void WatchRewardedVideoAd_Vorn::run(gb::AdDone answer) {
    // Wrapped here as well, because CallRewardedAd() comes in without passing through request().
    answer = once(std::move(answer));
    gb::World& w = world();
    auto* layer = ads::AdLayer::of(w);
    if (!layer) {
        if (auto* other = gb::AdService::of(w))
            other->show_reward_video(std::move(answer));
        else
            answer(gb::AdResult::NotLoaded);
        return;
    }
    if (!layer->reachable()) {
        gb::toast(w, kNoInternet);
        answer(gb::AdResult::NotLoaded);
        return;
    }
    // The probe answers later, when this script may be gone, so the callback holds a reference and
    // checks it instead of using this.
    auto self = game_object().get_ref<WatchRewardedVideoAd_Vorn>();
    gb::World* wp = &w;
    layer->probe([self, wp, answer](bool yes) {
        auto* layer = ads::AdLayer::of(*wp);
        WatchRewardedVideoAd_Vorn* me = self.get();
        if (!layer || !me) {
            answer(gb::AdResult::NotLoaded);
            return;
        }
        if (!yes) {
            gb::toast(*wp, kSlow);
            // The slow-network toast has just been shown, so true keeps a second one from
            // following.
            a_alone(*wp, *layer, answer, true);
            return;
        }
        // When show_ads() says no, a reward video is still offered, but from network A only.
        if (!ads::show_ads(*wp)) {
            a_alone(*wp, *layer, answer, false);
            return;
        }
        auto* ids = AssignAdIds_Vorn::instance.get();
        // Without the configuration object the sequence code is 0.
        const int s = ids ? ids->rewarded_sequence() : 0;
        me->rewardedAdsSequence = s;
        if (s == ads::kRotate) {
            try_order(*wp, *layer, ads::rotate(me->rewardedVideoCount), answer);
            return;
        }
        if (auto order = ads::reward_order(s)) {
            try_order(*wp, *layer, *order, answer);
            return;
        }
        // Reached when the code has no order assigned; the asker still gets an answer.
        gb::toast(*wp, kNoVideo);
        answer(gb::AdResult::NotLoaded);
    });
}
