#include "kitchen/finish/OvenBtn_MN.h"

#include "kitchen/finish/cup_MN.h"
#include "kitchen/finish/finish_moves.h"
#include "kitchen/prep/cake_selection_script.h"
#include "kitchen/prep/step_grammar.h"

gb::Button* OvenBtn_MN::button() const {
    return game_object().get<gb::Button>();
}

void OvenBtn_MN::show_switch(int picture) {
    std::string name = finish::pick(oven_btn_sprite, picture);
    if (name.empty()) return;
    if (auto* im = game_object().get<gb::UiImage>()) im->picture = name;
    if (auto* sp = game_object().get<gb::Sprite>()) sp->picture = name;
}

gb::Task OvenBtn_MN::bake() {
    while (loading_bar_isActive) {
        Time_chacking();
        if (loading_bar_isActive) co_await gb::next_frame();
    }
}

void OvenBtn_MN::ON_off() {
    cup_MN* tin = cup_MN::_inst.get();
    if (gb::Button* b = button()) b->interactable = false;
    if (tin) finish::show_hint(tin->hand4, false);
    if (btn_click_count == 0) {
        loading_bar_isActive = true;
        show_switch(1);
        finish::set_active(loading_bar, true);
        finish::set_active(red_image, true);
        finish::play(oven_sound);
        start_sequence(bake());
        return;
    }
    // The bake is done: the switch stays off for good.
    show_switch(0);
    finish::set_active(loading_bar, false);
    loading_bar_isActive = false;
    finish::set_active(close_door, false);
    finish::set_active(open_door, true);
    if (gb::GameObject* cake = baked_cake.get()) {
        kitchen::set_touchable(*cake, true);
        finish::add_drag(*cake);
    }
    finish::set_active(next, true);
    finish::play(win_sound);
    finish::play(win);
    finish::play(win_sound1);
}

void OvenBtn_MN::Time_chacking() {
    const gb::UiImage* fill = fill_image.get();
    if (!fill || fill->fill_amount < kFull) return;
    if (cup_MN* tin = cup_MN::_inst.get()) {
        finish::set_picture(tin->cup_cake, finish::pick(tin->baked_cake, cake_selection_script::cake_value));
        if (gb::GameObject* cake = tin->cup_cake.get()) {
            cake->set_scale(kBakedScale);
            cake->set_position(kBakedPlace);
        }
        finish::show_hint(tin->hand4, true);
    }
    finish::set_active(red_image, false);
    if (gb::Button* b = button()) b->interactable = true;
    loading_bar_isActive = false;
    finish::stop(oven_sound);
    finish::set_active(loading_bar, false);
    finish::play(offTheOven_sond);
    btn_click_count = 1;
}
