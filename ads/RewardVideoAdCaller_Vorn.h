#pragma once
// A reward button: asks for a reward video for itself, through the
// confirmation pop-up when `showPopup` is set, and pays when it was watched
// to the end: RewardInteger 0 = 20 coins, 2 = the cake recipe choice; other
// values pay nothing. Any answer closes the pop-up.
//
// OnRewardNow is the class-wide notice of a dish reward (shape = dish kind,
// num = dish number) that the menu's dish choice listens to while shown.
#include <functional>
#include <map>

#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"

struct RewardNow {
    int shape = 0;
    int num = 0;
};

// Listeners by id; raising calls each one in the order they came.
class RewardNowNotice {
public:
    using Listener = std::function<void(const RewardNow&)>;
    int subscribe(Listener l) {
        listeners_[++last_] = std::move(l);
        return last_;
    }
    void unsubscribe(int id) { listeners_.erase(id); }
    void raise(const RewardNow& r) const {
        auto copy = listeners_;
        for (auto& [id, l] : copy)
            if (l) l(r);
    }
    size_t size() const { return listeners_.size(); }

private:
    std::map<int, Listener> listeners_;
    int last_ = 0;
};

class RewardVideoAdCaller_Vorn : public gb::Script {
public:
    static inline RewardNowNotice OnRewardNow;

    static constexpr const char* kNoNetwork = "No, Network Available";
    static constexpr int kCoins = 20;
    static constexpr const char* kCakeScene = "Cake_selection";

    bool showPopup = false;
    gb::Ref<gb::GameObject> confirmationPopup;
    int RewardInteger = 0;

    static void describe(gb::Describe<RewardVideoAdCaller_Vorn>& d) {
        d.field("showPopup", &RewardVideoAdCaller_Vorn::showPopup)
            .field("confirmationPopup", &RewardVideoAdCaller_Vorn::confirmationPopup)
            .field("RewardInteger", &RewardVideoAdCaller_Vorn::RewardInteger)
            .method("CallRewardedVideo", &RewardVideoAdCaller_Vorn::CallRewardedVideo)
            .method("VideoWatches", &RewardVideoAdCaller_Vorn::VideoWatches)
            .method("RewardedVideoFailed", &RewardVideoAdCaller_Vorn::RewardedVideoFailed)
            .method("RewardedVideoSkipped", &RewardVideoAdCaller_Vorn::RewardedVideoSkipped);
    }

    void CallRewardedVideo();
    void VideoWatches();
    void RewardedVideoFailed();
    void RewardedVideoSkipped();

private:
    void close_popup();
};
