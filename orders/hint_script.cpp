/*
 * Opens the order reminder and hides its own button until hint_off shows it again. The scene's own
 * panel is preferred to the one of the kept controller.
 */
#include "orders/hint_script.h"

#include "menus/cakeMainMenu.h"
#include "orders/OrderControler.h"
#include "orders/Wating_for_hint_order.h"
#include "orders/reminder_panel.h"

void hint_script::on_start() {
    live = gb::Ref<hint_script>(std::static_pointer_cast<hint_script>(shared_from_this()));
}

gb::GameObject* hint_script::panel() const {
    if (gb::GameObject* own = order_hint.get()) return own;
    const OrderControler* c = OrderControler::inst.get();
    return c ? c->order_hint.get() : nullptr;
}

void hint_script::hint_func() {
    // Leaves before the sound and the ad call, so a blocked press has no effect at all.
    if (cakeMainMenu::hint_active) return;
    reminder::play_own_sound(game_object());
    reminder::pulse_ad_caller(world(), Ads_caller);
    Wating_for_hint_order::popup_value_ORDER = true;
    game_object().set_active(false);
    if (gb::GameObject* p = panel()) reminder::grow(*p, kShownScale, kGrowSeconds);
}
