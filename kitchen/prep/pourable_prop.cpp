/*
 * A drop on the bowl parks the prop and sets `cheak`, which lets tilt_frame turn it; that step
 * sets `touch_cheak`, and from then on a press starts the pour too.
 */
#include "kitchen/prep/pourable_prop.h"

#include "kitchen/prep/cake_steps.h"
#include "kitchen/prep/step_grammar.h"
#include "platform/engine/tween.h"

namespace kitchen {

void PourableProp::on_pointer_pressed(const gb::PointerEvent&) {
    touch_sound();
    cake_Controler_MN* c = controller();
    if (!c) return;
    if (!c->touch_cheak) {
        if (own()) show_hand(true);
        return;
    }
    // Cleared before the pour starts, so that tilt_frame returns early and does not start it a
    // second time.
    c->cheak = false;
    c->start_sequence(pour_);
}

void PourableProp::on_pointer_released(const gb::PointerEvent&) {
    cake_Controler_MN* c = controller();
    if (c && !c->touch_cheak && own()) show_hand(false);
}

void PourableProp::on_overlap_begin(gb::GameObject& other, gb::AreaKind) {
    if (!take_drop_on_bowl(other)) return;
    cake_Controler_MN* c = controller();
    if (!c) return;
    if (gb::GameObject* icon = c->rotation_icon.get()) show_picture(*icon, true);
    c->cheak = true;
    show_hand(false);
    gb::GameObject& prop = game_object();
    gb::tween::move_local(prop, park_, kParkSeconds);
    remove_drag_script(prop);
    enable_tilt(prop);
}

}  // namespace kitchen
