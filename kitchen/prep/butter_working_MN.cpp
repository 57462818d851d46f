/*
 * Carries the butter from the drag to the bowl, then lets slide_in play out the timed part that
 * ends with the egg becoming available. take_drop_on_bowl decides which overlaps count; an
 * accepted one ends dragging and touching for good.
 */
#include "kitchen/prep/butter_working_MN.h"

#include "kitchen/prep/cake_steps.h"
#include "kitchen/prep/step_grammar.h"

void butter_working_MN::on_pointer_pressed(const gb::PointerEvent&) {
    touch_sound();
    if (own()) show_hand(true);
}

void butter_working_MN::on_pointer_released(const gb::PointerEvent&) {
    if (own()) show_hand(false);
}

void butter_working_MN::on_overlap_begin(gb::GameObject& other, gb::AreaKind) {
    if (!take_drop_on_bowl(other)) return;
    // The hand goes away here because the prop stops taking touches below.
    show_hand(false);
    if (cake_Controler_MN* c = controller())
        if (gb::GameObject* dish = c->butter_holder.get())
            if (gb::GameObject* b = c->bowl.get()) dish->set_parent(b);
    gb::GameObject& prop = game_object();
    kitchen::remove_drag_script(prop);
    kitchen::set_touchable(prop, false);
    start_sequence(slide_in());
}

gb::Task butter_working_MN::slide_in() {
    co_await gb::wait(0.2);
    kitchen::enable_animation(thisGameObject);
    co_await gb::wait(1.0);
    if (gb::GameObject* b = butter_in_bowl.get()) kitchen::show_picture(*b, true);
    if (gb::GameObject* e = egg1.get()) kitchen::make_available(*e);
    // Moved aside rather than destroyed, since the sequence still calls this script's controller()
    // afterwards.
    game_object().set_world_position(kOutOfView);
    if (cake_Controler_MN* c = controller()) kitchen::play_sound(c->eggs_holder);
}
