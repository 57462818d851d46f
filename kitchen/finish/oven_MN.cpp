/*
 * Starts the oven scene: sets up input, the level display and the score bar, then runs a sequence
 * that slides the tin in and makes the door touchable. Next() leaves for the creaming scene.
 */
#include "kitchen/finish/oven_MN.h"

#include "core/scene_names.h"
#include "kitchen/finish/finish_moves.h"
#include "kitchen/finish/menu_score_bar.h"
#include "kitchen/prep/step_grammar.h"
#include "menus/cakeMainMenu.h"
#include "menus/mainMenuScript.h"
#include "platform/engine/tween.h"
#include "platform/engine/world.h"

void oven_MN::on_start() {
    gb::World& w = world();
    w.input().multi_touch = false;
    cakeMainMenu::ShowLevelFunc(w);
    finish::show_score_bar(w, mainMenuScript::Mode == mainMenuScript::kMenuMode, Loading_bar, FillBar, star,
                           hint_button);
    start_sequence(slide_tin_in());
}

gb::Task oven_MN::slide_tin_in() {
    if (gb::GameObject* tin = cake.get()) {
        gb::Vec3 to{kTinPlace.x, kTinPlace.y, tin->position().z};
        gb::tween::move_local(*tin, to, kSlideSeconds).ease(gb::Ease::InOutBack);
    }
    // Waits as long as the tween lasts, so the door is made touchable only after the tin has
    // arrived. Without a tin the wait and the door step still run.
    co_await gb::wait(kSlideSeconds);
    finish::set_touchable(close_door, true);
    if (gb::GameObject* h = hand1.get()) kitchen::show_hint(*h);
}

void oven_MN::Next() {
    finish::set_active(Coin_panle, false);
    finish::set_active(loading, true);
    // A refused load must not leave the child under the loading panel.
    if (!world().scenes().load(scene::creaming_cake)) finish::set_active(loading, false);
}
