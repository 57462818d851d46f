#include "orders/Wating_for_hint_order.h"

#include "menus/mainMenuScript.h"

void Wating_for_hint_order::on_start() {
    popup_value_ORDER = false;
    // A child who has not touched anything yet gets the hand too.
    if (mainMenuScript::Mode == mainMenuScript::kOrderMode) idle_.start(*this, hint_hand);
}

void Wating_for_hint_order::on_frame() {
    if (mainMenuScript::Mode != mainMenuScript::kOrderMode) return;
    idle_.frame(*this, hint_hand, popup_value_ORDER);
}
