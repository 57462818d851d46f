#pragma once
// A locked entry button that opens with coins or after a number of watched
// reward videos. The state is stored under the item's own object name (0
// locked, 1 open) and, for a video item, the videos still to watch under the
// name followed by "totalVideo"; both survive restarts.
//
// The lock pop-up `_PopUp`: its second child holds the two texts (its second
// and third children), its third child is the panel that bounces in. Its
// video button calls WatchVideoForItem; its coin button
// OnClickUnlockSceneByCoin.
#include <string>

#include "platform/engine/describe.h"
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"

class LockedItem : public gb::Script {
public:
    static constexpr const char* kVideoSuffix = "totalVideo";
    static constexpr const char* kItemLocker = "ItemLocker";
    static constexpr double kBounceSeconds = 1.0;

    gb::Ref<gb::GameObject> _Button;  // the entry button, with a LoadScene script
    gb::Ref<gb::GameObject> _Lock;
    gb::Ref<gb::GameObject> _AnimationObj;
    gb::Ref<gb::GameObject> _PopUp;
    int _TottalVideoTime = 3;
    bool _WatchVideoPopBtn = false;  // true: opens with videos, false: with coins
    gb::Ref<gb::GameObject> _WatchVideoButton;
    int _TotalCoinForUnlock = 0;

    static void describe(gb::Describe<LockedItem>& d) {
        d.field("_Button", &LockedItem::_Button)
            .field("_Lock", &LockedItem::_Lock)
            .field("_AnimationObj", &LockedItem::_AnimationObj)
            .field("_PopUp", &LockedItem::_PopUp)
            .field("_TottalVideoTime", &LockedItem::_TottalVideoTime)
            .field("_WatchVideoPopBtn", &LockedItem::_WatchVideoPopBtn)
            .field("_WatchVideoButton", &LockedItem::_WatchVideoButton)
            .field("_TotalCoinForUnlock", &LockedItem::_TotalCoinForUnlock)
            .method("OpenWatchVideoPopUp", &LockedItem::OpenWatchVideoPopUp)
            .method("ClosePopUp", &LockedItem::ClosePopUp)
            .method("OnClickUnlockSceneByCoin", &LockedItem::OnClickUnlockSceneByCoin)
            .method("WatchVideoForItem", &LockedItem::WatchVideoForItem)
            .method("VideoWatched", &LockedItem::VideoWatched)
            .method("VideoWatches", &LockedItem::VideoWatched)
            .method("RewardedVideoFailed", &LockedItem::RewardedVideoFailed);
    }

    void on_start() override;

    void OpenWatchVideoPopUp();
    void ClosePopUp();
    // Too few coins: nothing happens and the pop-up stays open.
    void OnClickUnlockSceneByCoin();
    // Asks for a reward video for this item.
    void WatchVideoForItem();
    // One video watched to the end.
    void VideoWatched();
    // No video: a toast, and the pop-up closes so the child is not left waiting.
    void RewardedVideoFailed();

    bool unlocked() const;

private:
    std::string key() const { return game_object().name(); }
    std::string video_key() const { return key() + kVideoSuffix; }
    void refresh();
    void show_video_texts(const std::string& a, const std::string& b) const;
    void show_look(bool open);
    void set_item_locker(bool on) const;
};
