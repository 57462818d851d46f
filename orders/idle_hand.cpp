/*
 * Keeps at most one running wait, its id in pending_, where 0 means none. A release starts the
 * wait afresh; a press or an open panel cancels it and hides the hand.
 */
#include "orders/idle_hand.h"

#include "platform/engine/world.h"

namespace {
void show(const gb::Ref<gb::GameObject>& obj, bool on) {
    if (gb::GameObject* o = obj.get()) o->set_active(on);
}
}  // namespace

void idle_hand::cancel(gb::Script& owner) {
    if (pending_) owner.stop_sequence(pending_);
    pending_ = 0;
}

void idle_hand::start(gb::Script& owner, const gb::Ref<gb::GameObject>& hand) {
    cancel(owner);
    pending_ = owner.start_sequence(wait_then_show(hand));
}

gb::Task idle_hand::wait_then_show(gb::Ref<gb::GameObject> hand) {
    co_await gb::wait(kIdleSeconds);
    pending_ = 0;
    show(hand, true);
}

void idle_hand::frame(gb::Script& owner, const gb::Ref<gb::GameObject>& hand, bool panel_open) {
    if (panel_open) {
        show(hand, false);
        cancel(owner);
        return;
    }
    const gb::InputState& in = owner.world().input();
    // The release comes before the press, so a frame holding both ends with no wait and the hand
    // hidden.
    if (in.pointer_went_up) start(owner, hand);
    if (in.pointer_went_down) {
        show(hand, false);
        cancel(owner);
    }
}
