/*
 * Opens and closes the reminder panel by tweening its scale. Both ways stop the running tween
 * first, so the latest request wins over a half-finished one.
 */
#include "orders/Hint_menu.h"

#include "orders/Wating_for_hint_script.h"
#include "platform/engine/tween.h"

void Hint_menu::on_pointer_pressed(const gb::PointerEvent&) {
    Wating_for_hint_script::popup_value = false;
    if (gb::GameObject* p = Parent.get()) {
        gb::tween::stop(*p);
        gb::tween::scale(*p, 0.0f, kSeconds);
    }
}

void Hint_menu::OnCheckHintMenu() {
    if (gb::GameObject* p = Parent.get()) {
        gb::tween::stop(*p);
        p->set_active(true);
        gb::tween::scale(*p, kShownScale, kSeconds);
    }
}
