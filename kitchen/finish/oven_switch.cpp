/*
 * Drives a bake with one button pressed twice. The first ON_off() starts the heating and the
 * bake() sequence, which calls Time_chacking() each frame until the bar is full. That call sets
 * btn_click_count to 1 and enables the button again, so the next press takes the other branch and
 * opens the oven. loading_bar_isActive keeps the sequence running and ends it when cleared.
 */
#include "kitchen/finish/oven_switch.h"

#include "kitchen/finish/finish_moves.h"
#include "kitchen/prep/step_grammar.h"

namespace finish {

gb::Button* OvenSwitch::button() const {
    return game_object().get<gb::Button>();
}

void OvenSwitch::show_switch(int picture) {
    std::string name = pick(oven_btn_sprite, picture);
    if (name.empty()) return;
    if (auto* im = game_object().get<gb::UiImage>()) im->picture = name;
    if (auto* sp = game_object().get<gb::Sprite>()) sp->picture = name;
}

gb::Task OvenSwitch::bake() {
    while (loading_bar_isActive) {
        Time_chacking();
        // Tests the flag again so the sequence ends in the frame the bake finishes, without one
        // more wait.
        if (loading_bar_isActive) co_await gb::next_frame();
    }
}

void OvenSwitch::ON_off() {
    // Locked on each press; the end of the bake unlocks it for the second one.
    if (gb::Button* b = button()) b->interactable = false;
    show_switch_hint(false);
    if (btn_click_count == 0) {
        if (loading_bar_isActive) return;  // already heating
        loading_bar_isActive = true;
        show_switch(1);
        set_active(loading_bar, true);
        set_active(red_image, true);
        play(heat_sound());
        start_sequence(bake());
        return;
    }
    // The bake is done: the switch stays off for good.
    show_switch(0);
    set_active(loading_bar, false);
    loading_bar_isActive = false;
    set_active(close_door, false);
    set_active(open_door, true);
    if (gb::GameObject* baked = baked_cake.get()) {
        kitchen::set_touchable(*baked, true);
        let_drag_out(*baked);
    }
    set_active(next, true);
    play(win_sound);
    play(win);
    play(win_sound1);
}

void OvenSwitch::Time_chacking() {
    const gb::UiImage* fill = fill_image.get();
    // kFull is 0.9999: a fill of 0.99995 ends the bake, 0.999 does not.
    if (!fill || fill->fill_amount < kFull) return;
    show_baked();
    show_switch_hint(true);
    set_active(red_image, false);
    if (gb::Button* b = button()) b->interactable = true;
    loading_bar_isActive = false;
    stop(heat_sound());
    set_active(loading_bar, false);
    play(done_sound());
    btn_click_count = 1;
}

}  // namespace finish
