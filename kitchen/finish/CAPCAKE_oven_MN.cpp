/*
 * Dresses the cups, then brings the tray in and frees the door, all from on_start; Next works
 * apart from that sequence.
 */
#include "kitchen/finish/CAPCAKE_oven_MN.h"

#include "core/scene_names.h"
#include "kitchen/finish/cupcake_cup_selection_script.h"
#include "kitchen/finish/finish_moves.h"
#include "kitchen/prep/step_grammar.h"
#include "menus/menu_click.h"
#include "platform/engine/tween.h"
#include "platform/engine/world.h"

void CAPCAKE_oven_MN::on_start() {
    const std::string picture = finish::pick(cup_sprites, cupcake_cup_selection_script::cup_val);
    for (const auto& cup : cups) finish::set_picture(cup, picture);
    start_sequence(slide_tray_in());
}

gb::Task CAPCAKE_oven_MN::slide_tray_in() {
    if (gb::GameObject* tray = cake.get()) {
        // The tray keeps its own z; kTrayPlace gives only x and y.
        gb::Vec3 to{kTrayPlace.x, kTrayPlace.y, tray->position().z};
        gb::tween::move_local(*tray, to, kSlideSeconds).ease(gb::Ease::InOutBack);
    }
    // Lasts as long as the slide, so the door becomes touchable as the tray arrives.
    co_await gb::wait(kSlideSeconds);
    finish::set_touchable(close_door, true);
    if (gb::GameObject* h = hand1.get()) kitchen::show_hint(*h);
}

void CAPCAKE_oven_MN::Next() {
    menu_click(world());
    world().scenes().load(scene::cupcake_creaming);
}
