#include "orders/Wating_for_hint_script.h"

#include "menus/mainMenuScript.h"

void Wating_for_hint_script::on_start() {
    popup_value = false;
    // A child who has not touched anything yet gets the hand too.
    if (mainMenuScript::Mode == mainMenuScript::kMenuMode) idle_.start(*this, hint_hand);
}

void Wating_for_hint_script::on_frame() {
    if (mainMenuScript::Mode != mainMenuScript::kMenuMode) return;
    idle_.frame(*this, hint_hand, popup_value);
}
