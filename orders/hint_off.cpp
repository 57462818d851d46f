/*
 * Undoes what hint_script did on opening: it clears the idle-hand flag, closes the panel and shows
 * the button. Wired references win over the live controller and the live hint_script.
 */
#include "orders/hint_off.h"

#include "orders/OrderControler.h"
#include "orders/Wating_for_hint_order.h"
#include "orders/hint_script.h"
#include "orders/reminder_panel.h"

void hint_off::Hint_off() {
    reminder::play_own_sound(game_object());
    Wating_for_hint_order::popup_value_ORDER = false;
    gb::GameObject* panel = order_hint.get();
    if (!panel)
        if (const OrderControler* c = OrderControler::inst.get()) panel = c->order_hint.get();
    if (panel) reminder::close(*panel);
    gb::GameObject* button = panle_btn.get();
    if (!button)
        if (hint_script* h = hint_script::live.get()) button = &h->game_object();
    if (button) button->set_active(true);
}
