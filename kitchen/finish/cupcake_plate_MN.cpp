/*
 * Ends the decorating: the tools are hidden, touches on the cake are switched off, the tray moves
 * to its show place and the finished panel opens. Achievement progress is added at once, while the
 * coins follow one at a time in a separate sequence. done_ lets all this happen once per script
 * object.
 */
#include "kitchen/finish/cupcake_plate_MN.h"

#include "achievements/AchievementUpdater.h"
#include "achievements/achievement_keys.h"
#include "kitchen/finish/cupcake_decoration_controler_script.h"
#include "kitchen/finish/decor_moves.h"
#include "kitchen/finish/finish_moves.h"
#include "kitchen/prep/step_grammar.h"
#include "menus/menu_click.h"
#include "platform/engine/tween.h"
#include "platform/engine/world.h"

void cupcake_plate_MN::Done() {
    if (done_) return;  // the reward is earned once per cupcake
    done_ = true;
    menu_click(world());
    for (const auto& obj : hide) finish::set_active(obj, false);
    if (auto* ctrl = cupcake_decoration_controler_script::_inst.get()) {
        // Both areas have to go off, since either may be on: the controller's own for sprinkles,
        // the cupcake's for candies and cones.
        kitchen::set_touchable(ctrl->game_object(), false);
        if (gb::GameObject* c = ctrl->shown_cupcake()) kitchen::set_touchable(*c, false);
    }
    if (gb::GameObject* t = tray.get()) {
        gb::tween::move_local(*t, kShowPlace, 0.6).ease(gb::Ease::OutBack);
        gb::tween::scale(*t, gb::Vec2{kShowScale, kShowScale}, 0.6);
    }
    finish::set_active(finished, true);
    finish::play(celebration);
    finish::play(cheer);
    if (AchievementUpdater* a = AchievementUpdater::Instance.get())
        for (const char* key : {achievement_keys::BronzeFree, achievement_keys::SilverFree, achievement_keys::GoldFree})
            a->Add(key, kFreeLevelProgress);
    start_sequence(pay());
}

gb::Task cupcake_plate_MN::pay() {
    for (int k = 0; k < kCoins; ++k) {
        // The wait comes before each coin, so five coins arrive at 0.25, 0.5, 0.75, 1.0 and 1.25
        // seconds.
        co_await gb::wait(0.25);
        decor::add_coins(world(), 1);
    }
}
