#pragma once
// The idle hand of order mode: after 5 s without a touch `hint_hand` points
// at the next thing to do; the next touch hides it. Never shown while
// `popup_value_ORDER` is set (the order reminder is open).
#include "orders/idle_hand.h"
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"

class Wating_for_hint_order : public gb::Script {
public:
    static inline bool popup_value_ORDER = false;

    gb::Ref<gb::GameObject> hint_hand;

    static void describe(gb::Describe<Wating_for_hint_order>& d) { d.field("hint_hand", &Wating_for_hint_order::hint_hand); }

    void on_start() override;
    void on_frame() override;

    bool waiting() const { return idle_.waiting(); }

private:
    idle_hand idle_;
};
