#pragma once
// The idle hand of menu mode: after 5 s without a touch `hint_hand` points
// at the next thing to do; the next touch hides it. Never shown while
// `popup_value` is set (the dish reminder is open, or the menu game is over).
#include "orders/idle_hand.h"
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"

class Wating_for_hint_script : public gb::Script {
public:
    static inline bool popup_value = false;

    gb::Ref<gb::GameObject> hint_hand;

    static void describe(gb::Describe<Wating_for_hint_script>& d) { d.field("hint_hand", &Wating_for_hint_script::hint_hand); }

    void on_start() override;
    void on_frame() override;

    bool waiting() const { return idle_.waiting(); }

private:
    idle_hand idle_;
};
