/*
 * Holds the reactions to touch and to the bowl that the cookies props share. A pourable shows the
 * hint hand when pressed before its drop; the accepted drop ends the dragging and starts park, and
 * a tap starts the pour on the controller once touch_cheak is set. The controller is fetched anew
 * for each use, and its part is skipped when there is none.
 */
#include "kitchen/prep/cookies_prop.h"

#include "kitchen/prep/cake_steps.h"
#include "kitchen/prep/mobile_controler_cookies_MN.h"
#include "kitchen/prep/step_grammar.h"
#include "menus/menu_click.h"
#include "platform/engine/tween.h"

namespace kitchen {

bool CookiesProp::own() const {
    return is_own_prop(*this, thisGameObject);
}

void CookiesProp::show_hand(bool shown) {
    if (cookies_Mixing_controler_MN* c = controller())
        if (gb::GameObject* h = c->hand.get()) show_picture(*h, shown);
}

void CookiesProp::touch_sound() const {
    menu_click(world());
}

// The flag is set after all the checks, so touching another object does not use up the step: a
// tray gives false, then the bowl true, then the bowl again false.
bool CookiesProp::take_drop_on_bowl(const gb::GameObject& other) {
    if (step_taken_ || other.name() != kBowl || !own()) return false;
    step_taken_ = true;
    return true;
}

void set_cookies_tilt(gb::GameObject& prop, bool on) {
    for (auto* t : prop.get_all<mobile_controler_cookies_MN>()) t->set_enabled(on);
}

void CookiesPourable::on_pointer_pressed(const gb::PointerEvent&) {
    touch_sound();
    cookies_Mixing_controler_MN* c = controller();
    if (!c) return;
    if (!hand_cheak && own()) show_hand(true);
    if (!c->touch_cheak) return;
    c->cheak = false;
    // pour_ is a name such as "Adding_milk"; the sequence is started on the controller, not on
    // this prop, so the name has to be one the controller knows.
    c->start_sequence(pour_);
}

void CookiesPourable::on_pointer_released(const gb::PointerEvent&) {
    if (own()) show_hand(false);
}

void CookiesPourable::on_overlap_begin(gb::GameObject& other, gb::AreaKind) {
    if (!take_drop_on_bowl(other)) return;
    cookies_Mixing_controler_MN* c = controller();
    if (!c) return;
    // From here on a press no longer brings up the hint hand.
    hand_cheak = true;
    c->cheak = true;
    gb::GameObject& prop = game_object();
    // Dragging ends before park moves the prop, so that the finger and the tween do not both set
    // its position.
    remove_drag_script(prop);
    if (enables_tilt_) set_cookies_tilt(prop, true);
    start_sequence(park());
}

gb::Task CookiesPourable::park() {
    co_await gb::wait(0);
    // The tween is not awaited, so the icon shows while the prop is still on its way.
    gb::tween::move_local(game_object(), kPark, kParkSeconds);
    if (cookies_Mixing_controler_MN* c = controller())
        if (gb::GameObject* icon = c->tiled_icon.get()) show_picture(*icon, true);
}

}  // namespace kitchen
