/*
 * Runs one locked entry: the store decides whether it is open, and the look, the entry button and
 * the pop-up texts are drawn from that. While locked, the entry button opens the pop-up, which
 * leads either to a coin payment or to a reward video whose answer comes back as a message. Both
 * ways end by storing 1 under the item's name, switching the look and closing the pop-up.
 */
#include "economy/LockedItem.h"

#include "economy/CoinHandler.h"
#include "economy/lock_badge.h"
#include "economy/reward_video.h"
#include "platform/engine/animation.h"
#include "platform/engine/area.h"
#include "platform/engine/button.h"
#include "platform/engine/store.h"
#include "platform/engine/tween.h"
#include "platform/engine/visuals.h"
#include "platform/engine/world.h"
#include "platform/services/toast.h"

void LockedItem::on_start() {
    gb::Store& store = world().store();
    // The missing key marks a first run; later starts skip this block, so an opened item or a
    // half-used video count isn't reset.
    if (!store.has_key(key())) {
        store.set_int(key(), 0);
        if (_WatchVideoPopBtn) store.set_int(video_key(), _TottalVideoTime);
    }
    refresh();
}

bool LockedItem::unlocked() const {
    return world().store().get_int(key()) != 0;
}

void LockedItem::show_video_texts(const std::string& a, const std::string& b) const {
    gb::GameObject* popup = _PopUp.get();
    gb::GameObject* texts = popup ? popup->child(1) : nullptr;
    if (!texts) return;
    if (gb::GameObject* o = texts->child(1))
        if (auto* t = o->get<gb::Text>()) t->text = a;
    if (gb::GameObject* o = texts->child(2))
        if (auto* t = o->get<gb::Text>()) t->text = b;
}

void LockedItem::refresh() {
    if (unlocked()) {
        show_look(true);
        return;
    }
    show_look(false);
    // The count comes from the store, not from _TottalVideoTime, so after a restart the text shows
    // what is still left.
    if (_WatchVideoPopBtn)
        show_video_texts("Watch   " + std::to_string(world().store().get_int(video_key())), " Video  To  Unlock");
    else
        show_video_texts("Unlock   With   " + std::to_string(_TotalCoinForUnlock), "Coins");
}

// Locked and open share one button, rebound here: open calls LoadMomDress on the entry object,
// locked calls this script's own pop-up.
void LockedItem::show_look(bool open) {
    if (gb::GameObject* lock = _Lock.get()) lock->set_active(!open);
    if (gb::GameObject* anim = _AnimationObj.get())
        if (auto* a = anim->get<gb::Animation>()) a->set_enabled(open);
    gb::GameObject* entry = _Button.get();
    if (!entry) return;
    auto* button = entry->get<gb::Button>();
    if (!button) return;
    button->script_class.clear();
    button->has_arg = false;
    if (open) {
        button->target = entry->ref();
        button->method = "LoadMomDress";
    } else {
        button->target = game_object().ref();
        button->method = "OpenWatchVideoPopUp";
    }
}

void LockedItem::set_item_locker(bool on) const {
    // Other areas on the locker object, such as 2D or non-box ones, keep their state.
    if (gb::GameObject* locker = world().find(kItemLocker))
        for (gb::Area* area : locker->get_all<gb::Area>())
            if (area->area_kind == gb::AreaKind::ThreeD && area->shape == gb::AreaShape::Box) area->set_enabled(on);
}

void LockedItem::OpenWatchVideoPopUp() {
    gb::GameObject* popup = _PopUp.get();
    if (!popup) return;
    popup->set_active(true);
    if (gb::GameObject* panel = popup->child(2)) {
        // Starting from zero each time lets the bounce play again on a reopened pop-up.
        panel->set_scale({0, 0, 1});
        gb::tween::scale(*panel, gb::Vec2{1, 1}, kBounceSeconds).ease(gb::Ease::OutBounce);
    }
    set_item_locker(true);
}

void LockedItem::ClosePopUp() {
    if (gb::GameObject* popup = _PopUp.get()) popup->set_active(false);
    set_item_locker(false);
}

void LockedItem::OnClickUnlockSceneByCoin() {
    CoinHandler* coins = CoinHandler::Instance.get();
    // A balance equal to the price is enough: 500 coins buy an item priced 500.
    if (!coins || CoinHandler::Balance(world().store()) < _TotalCoinForUnlock) return;
    // The price and the open mark land together, whenever the game stops.
    if (!coins->ChangeAndMark(-_TotalCoinForUnlock, key())) return;
    refresh();
    if (gb::GameObject* b = _WatchVideoButton.get())
        if (auto* button = b->get<gb::Button>()) button->interactable = false;
    ClosePopUp();
}

void LockedItem::WatchVideoForItem() {
    reward_video::request(world(), game_object());
}

void LockedItem::VideoWatched() {
    gb::Store& store = world().store();
    // With 3 to watch, the first two videos store 2 and then 1; the third finds 1, skips this
    // branch and opens the item.
    const int remaining = store.get_int(video_key());
    if (remaining > 1) {
        store.set_int(video_key(), remaining - 1);
        show_video_texts("Watch  " + std::to_string(remaining - 1) + "  ", "Video  To  Unlock");
        return;
    }
    store.set_int(video_key(), 0);
    store.set_int(key(), 1);
    show_look(true);
    ClosePopUp();
}

// The stored count is untouched, so a failed video costs no progress.
void LockedItem::RewardedVideoFailed() {
    gb::toast(world(), lock_badge::kVideoFailed);
    ClosePopUp();
}
