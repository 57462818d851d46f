#include "menus/Level_filed_script.h"

#include "core/kept_objects.h"
#include "core/scene_names.h"
#include "economy/reward_video.h"
#include "kitchen/prep/cake_Controler_MN.h"
#include "menus/Menu_order_selection.h"
#include "menus/mainMenuScript.h"
#include "menus/menu_click.h"
#include "platform/engine/tween.h"
#include "platform/engine/world.h"
#include "platform/services/toast.h"

void Level_filed_script::on_pointer_pressed(const gb::PointerEvent&) {
    const std::string& name = game_object().name();
    if (name == kWatchAd)
        watch_ad();
    else if (name == kRetry)
        retry();
}

void Level_filed_script::on_shown() {
    // The panel opens anew: any earlier request's answer is old.
    waiting_ = false;
}

void Level_filed_script::watch_ad() {
    menu_click(world());
    // One video at a time: a second press while it plays asks for nothing.
    if (waiting_) return;
    waiting_ = true;
    reward_video::request(world(), game_object());
}

void Level_filed_script::VideoWatches() {
    if (!waiting_) return;
    waiting_ = false;
    second_chance();
}

void Level_filed_script::RewardedVideoFailed() {
    waiting_ = false;
    gb::toast(world(), kVideoFailed);
    // A button that can only fail again leaves; retry and home stay.
    game_object().set_active(false);
}

void Level_filed_script::RewardedVideoSkipped() {
    waiting_ = false;
}

void Level_filed_script::second_chance() {
    if (gb::GameObject* panel = level_filed_panle.get()) panel->set_active(false);
    Menu_order_selection::Menu_order_points = kSecondChanceScore;
    if (gb::UiImage* bar = fillAmount.get()) bar->fill_amount = kSecondChanceScore;
    // The marker runs along the bar with the score; half the score is its middle.
    cake_Controler_MN::star_pos = kSecondChanceStar.x;
    if (gb::GameObject* s = star.get()) gb::tween::move_local(*s, kSecondChanceStar, kStarSeconds);
}

void Level_filed_script::retry() {
    gb::World& w = world();
    menu_click(w);
    if (w.scenes().current() == scene::decoration_cake) w.destroy_by_name(kept::tray_with_order);
    // A retry is a new try at the same dish: a full score, the star at its start.
    Menu_order_selection::Menu_order_points = 1.0f;
    cake_Controler_MN::star_pos = cake_Controler_MN::kStarStart;
    mainMenuScript::Mode = mainMenuScript::kMenuMode;
    w.scenes().load(scene::Cake_selection);
}
