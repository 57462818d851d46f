/*
 * Starting the menu publishes the script through ins, and later scenes start levels through it. A
 * level start puts its choices where the recipe scenes read them: the cake in
 * cake_selection_script, the mode in mainMenuScript and, through prepare_level, the number in
 * GameManager. ShowLevelFunc later reads the mode and the number back for the banner.
 */
#include "menus/cakeMainMenu.h"

#include "ads/retention/retention_ops.h"
#include "core/GameManager.h"
#include "core/gated_link.h"
#include "core/persistent_keys.h"
#include "core/scene_names.h"
#include "kitchen/prep/cake_selection_script.h"
#include "menus/mainMenuScript.h"
#include "menus/menu_click.h"
#include "platform/engine/animation.h"
#include "platform/engine/store.h"
#include "platform/engine/visuals.h"
#include "platform/engine/world.h"

void cakeMainMenu::on_start() {
    gb::World& w = world();
    loading->set_active(false);
    hint_active = true;
    w.input().multi_touch = false;
    // Owning pointer, unlike the gb::Ref that other scripts publish; a new menu start replaces it
    // with the new script.
    ins = std::static_pointer_cast<cakeMainMenu>(shared_from_this());
    gb::Store& store = w.store();
    // Written only when absent, so progress from earlier runs is kept.
    if (!store.has_key(keys::firstTime)) store.set_int(keys::firstTime, 0);
    if (!store.has_key(keys::levelNo)) store.set_int(keys::levelNo, 0);
    // The first main-menu start of an install plans the month of reminders
    // (once: later starts find them planned).
    retention::SetupNotificationForAMonth(w);
}

void cakeMainMenu::Play() {
    gb::World& w = world();
    menu_click(w);
    if (gb::GameObject* bar = coinbar.get()) bar->set_active(false);
    start_levels(w);
}

void cakeMainMenu::start_levels(gb::World& w) {
    gb::Store& store = w.store();
    if (store.get_int(keys::firstTime) != 0) {
        w.scenes().load(scene::levelSelecion);
        return;
    }
    // Checked before front(), which must not be called on an empty vector. With either table
    // empty, nothing is changed or loaded.
    if (Cake_For_Level.empty() || Levels_to_load.empty()) return;
    // The very first play goes straight into level 0.
    set_level_flavour(0);
    mainMenuScript::Mode = mainMenuScript::kFreeMode;
    store.set_int(keys::levelNo, 0);
    w.scenes().load(Levels_to_load.front());
}

void cakeMainMenu::start_level(gb::World& w, int level) {
    const std::string first = prepare_level(level);
    if (!first.empty()) w.scenes().load(first);
}

std::string cakeMainMenu::prepare_level(int level) {
    // The negative test comes before the cast to an unsigned type. With 25 entries, level 24 is
    // the last accepted and 25 returns an empty name, leaving number, mode and flavour untouched.
    if (level < 0 || static_cast<size_t>(level) >= Levels_to_load.size()) return {};
    GameManager::Instance().levelNo = level;
    set_level_flavour(level);
    mainMenuScript::Mode = mainMenuScript::kFreeMode;
    return Levels_to_load[static_cast<size_t>(level)];
}

void cakeMainMenu::set_level_flavour(int level) {
    // A level outside the table keeps the cake chosen before.
    if (level >= 0 && static_cast<size_t>(level) < Cake_For_Level.size())
        cake_selection_script::cake_value = Cake_For_Level[static_cast<size_t>(level)];
}

void cakeMainMenu::GoToOrderMode() {
    menu_click(world());
    mainMenuScript::Mode = mainMenuScript::kOrderMode;
    world().scenes().load(scene::orderScene);
}

void cakeMainMenu::ShowLevelFunc(gb::World& world) {
    if (mainMenuScript::Mode != mainMenuScript::kFreeMode) return;
    gb::Store& store = world.store();
    if (store.get_int(keys::showlevel) != 0) return;
    gb::GameObject* banner = world.find(kLevelBanner);
    if (!banner) return;
    // Marked as shown only once a banner has been found, so a scene without one leaves the turn to
    // the next scene that calls this. The flag must be back at 0 before another level can show its
    // banner.
    store.set_int(keys::showlevel, 1);
    if (auto* text = banner->get<gb::Text>()) {
        text->set_enabled(true);
        // Levels count from 0 inside and from 1 on screen, so levelNo 0 reads "Level No 1".
        text->text = "Level No " + std::to_string(GameManager::Instance().levelNo + 1);
    }
    if (auto* anim = banner->get<gb::Animation>()) anim->set_enabled(true);
}

void cakeMainMenu::Rate_us() {
    gated_link::open(world(), gate.get(), gb::Link::StorePage);
}

// Opens the same store page as Rate_us; both names are bound in describe() for the scene's
// buttons.
void cakeMainMenu::Rate_us_panle() {
    gated_link::open(world(), gate.get(), gb::Link::StorePage);
}

void cakeMainMenu::More_games() {
    gated_link::open(world(), gate.get(), gb::Link::MakerPage);
}

void cakeMainMenu::pricacy_panale() {
    gated_link::open(world(), gate.get(), gb::Link::PrivacyPage);
}
