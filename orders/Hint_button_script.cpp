/*
 * Answers a tap on the hint button with the button's sound, a pulse of the ad caller and the
 * growing reminder panel.
 */
#include "orders/Hint_button_script.h"

#include "orders/Wating_for_hint_script.h"
#include "orders/reminder_panel.h"
#include "platform/engine/world.h"

namespace {
// The panel may start hidden; find it either way.
gb::GameObject* find_any(gb::World& w, const char* name) {
    if (gb::GameObject* o = w.find(name)) return o;
    gb::GameObject* found = nullptr;
    w.visit_all([&](gb::GameObject& o) {
        if (!found && !o.destroyed() && o.name() == name) found = &o;
    });
    return found;
}
}  // namespace

void Hint_button_script::Hint_Button() {
    // On an object with any other name the tap does nothing.
    if (game_object().name() != kButtonName) return;
    reminder::play_own_sound(game_object());
    reminder::pulse_ad_caller(world(), ads_caller);
    // This shared flag is raised even when no panel is found.
    Wating_for_hint_script::popup_value = true;
    if (gb::GameObject* panel = find_any(world(), kPanel)) reminder::grow(*panel, kShownScale, kGrowSeconds);
}
