#include "kitchen/finish/cupcake_OvenBtn_MN.h"

#include "kitchen/finish/cupcake_MN.h"
#include "kitchen/finish/finish_moves.h"
#include "kitchen/prep/cupcake_Drag_MN.h"
#include "kitchen/prep/step_grammar.h"
#include "menus/scene_moves.h"

void cupcake_OvenBtn_MN::show_switch(int picture) {
    std::string name = finish::pick(oven_btn_sprite, picture);
    if (name.empty()) return;
    if (auto* im = game_object().get<gb::UiImage>()) im->picture = name;
    if (auto* sp = game_object().get<gb::Sprite>()) sp->picture = name;
}

gb::Task cupcake_OvenBtn_MN::bake() {
    while (loading_bar_isActive) {
        Time_chacking();
        if (loading_bar_isActive) co_await gb::next_frame();
    }
}

void cupcake_OvenBtn_MN::ON_off() {
    if (auto* b = game_object().get<gb::Button>()) b->interactable = false;
    if (cupcake_MN* tray = cupcake_MN::_inst.get()) finish::show_hint(tray->hand4, false);
    if (btn_click_count == 0) {
        if (loading_bar_isActive) return;
        loading_bar_isActive = true;
        show_switch(1);
        finish::set_active(loading_bar, true);
        finish::set_active(red_image, true);
        finish::play(ovenSound);
        start_sequence(bake());
        return;
    }
    show_switch(0);
    finish::set_active(loading_bar, false);
    loading_bar_isActive = false;
    finish::set_active(close_door, false);
    finish::set_active(open_door, true);
    if (gb::GameObject* tray = baked_cake.get()) {
        kitchen::set_touchable(*tray, true);
        if (!tray->get<cupcake_Drag_MN>()) scene_moves::add_effect<cupcake_Drag_MN>(*tray);
    }
    finish::set_active(next, true);
    finish::play(win);
    finish::play(win_sound);
    finish::play(win_sound1);
}

void cupcake_OvenBtn_MN::Time_chacking() {
    const gb::UiImage* fill = fill_image.get();
    if (!fill || fill->fill_amount < kFull) return;
    if (cupcake_MN* tray = cupcake_MN::_inst.get()) {
        tray->bake();
        finish::show_hint(tray->hand4, true);
    }
    finish::set_active(red_image, false);
    if (auto* b = game_object().get<gb::Button>()) b->interactable = true;
    loading_bar_isActive = false;
    finish::stop(ovenSound);
    finish::set_active(loading_bar, false);
    finish::play(off_oven_sound);
    btn_click_count = 1;
}
