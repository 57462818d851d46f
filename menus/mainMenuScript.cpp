/*
 * Runs the main menu screen. On start it resets the scene's objects, shows both stored counts and
 * launches two sequences, one for the girl and her card, one for the eyes. A mode tap writes the
 * static Mode at once and queues a named invoke, which opens a loader copy for the scene of that
 * mode. For menu mode the queued step first checks the stored counts and may show the lock and
 * hint instead. A failed load brings the hidden parts of the menu back.
 */
#include "menus/mainMenuScript.h"

#include <string>

#include "core/GameManager.h"
#include "core/LoadingHandeler_Vorn.h"
#include "core/persistent_keys.h"
#include "core/scene_names.h"
#include "menus/menu_click.h"
#include "platform/engine/animation.h"
#include "platform/engine/store.h"
#include "platform/engine/world.h"
#include "platform/services/ads.h"

void mainMenuScript::on_start() {
    gb::World& w = world();
    gb::Store& store = w.store();
    // While menu mode is closed the lock keeps the state it already has; only an open menu mode
    // hides it here.
    if (menu_mode_open()) lock_image->set_active(false);
    _hint_to_play_level->set_active(false);
    level_played_count_baby = store.get_int(keys::Level_Saved_baby);
    level_played_count_nob = store.get_int(keys::Level_Saved_nob);
    baby_text->text = std::to_string(level_played_count_baby) + "/" + std::to_string(kGamesToOpenMenu);
    nob_text->text = std::to_string(level_played_count_nob) + "/" + std::to_string(kGamesToOpenMenu);
    if (auto* ads = gb::AdService::of(w)) ads->show_banner();
    coinbar->set_active(true);
    // The reference is kept because leave_for_mode scales this button to zero and
    // on_scene_load_failed scales it back.
    if (gb::GameObject* btn = w.find(kAchievementsButton)) {
        achivement_btn = btn->ref();
        btn->set_scale({1, 1, 1});
    }
    freemode->set_active(true);
    w.input().multi_touch = false;
    loading->set_active(false);
    GameManager::Instance().is_active = false;
    start_sequence(card_sequence());
    start_sequence(eyes_sequence());
}

// Runs once: after 1 s the card goes and the girl turns happy, after 2 s the card is back and she
// turns sad.
gb::Task mainMenuScript::card_sequence() {
    co_await gb::wait(kCardBeat);
    Card->set_active(false);
    play_girl(kHappyState);
    co_await gb::wait(kCardBeat);
    Card->set_active(true);
    play_girl(kSadState);
}

gb::Task mainMenuScript::eyes_sequence() {
    for (;;) {
        co_await gb::wait(kBlinkBeat);
        eye1->set_active(true);
        eye2->set_active(false);
        co_await gb::wait(kBlinkBeat);
        eye1->set_active(false);
        eye2->set_active(true);
    }
}

void mainMenuScript::play_girl(const char* state) {
    if (auto* anim = Character->get<gb::Animation>()) anim->play(state, true);
}

gb::Task mainMenuScript::Book_filp_mode() {
    menu_click(world());  // the book looks like a button, so a tap is heard
    co_await gb::wait(kBookFlipSeconds);
    // The component is removed, not paused, so a second call finds no animation and changes
    // nothing.
    if (gb::GameObject* b = book.get())
        if (auto* flip = b->get<gb::Animation>()) b->remove_component(*flip);
}

// Reads the store, not the static copies. Both counts must reach the limit: 5 and 4 keep menu mode
// closed, 5 and 5 open it.
bool mainMenuScript::menu_mode_open() const {
    gb::Store& store = world().store();
    return store.get_int(keys::Level_Saved_baby) >= kGamesToOpenMenu &&
           store.get_int(keys::Level_Saved_nob) >= kGamesToOpenMenu;
}

void mainMenuScript::on_scene_load_failed(const std::string&) {
    if (gb::GameObject* btn = achivement_btn.get()) btn->set_scale({1, 1, 1});
    coinbar->set_active(true);
    freemode->set_active(true);
    loading->set_active(false);
    // The failed copy is only hidden; loader_ still refers to it, so the next open_loader destroys
    // it.
    if (gb::GameObject* copy = loader_.get()) copy->set_active(false);
}

void mainMenuScript::leave_for_mode() {
    if (gb::GameObject* btn = achivement_btn.get()) btn->set_scale({0, 0, 0});
    coinbar->set_active(false);
}

void mainMenuScript::Order_Scene() {
    menu_click(world());
    Mode = kOrderMode;
    leave_for_mode();
    // The string has to match the method name given in describe, so rename the two together.
    invoke("Order_invoke", kModeDelay);
}

void mainMenuScript::Free_Scene() {
    menu_click(world());
    Mode = kFreeMode;
    leave_for_mode();
    invoke("Free_invoke", kModeDelay);
}

// Does not call leave_for_mode, so the menu stays complete if the check in Menu_invoke finds menu
// mode still closed.
void mainMenuScript::MenuScene() {
    menu_click(world());
    Mode = kMenuMode;
    invoke("Menu_invoke", kModeDelay);
}

void mainMenuScript::Order_invoke() {
    open_loader(scene::orderScene);
}

void mainMenuScript::Free_invoke() {
    open_loader(scene::Cake_selection);
}

void mainMenuScript::Menu_invoke() {
    if (menu_mode_open()) {
        lock_image->set_active(false);
        open_loader(scene::Selction);
    } else {
        lock_image->set_active(true);
        _hint_to_play_level->set_active(true);
    }
}

void mainMenuScript::open_loader(const char* scene) {
    // A loader works once, from its first frame; a second request gets a fresh copy.
    if (gb::GameObject* old = loader_.get()) world().destroy(*old);
    gb::GameObject& copy = world().instantiate(*loadingHandeler_Vorn);
    // The template must carry a LoadingHandeler_Vorn. Its scene fields are filled before the copy
    // is activated, because it acts from its first frame.
    auto& handler = *copy.get_ref<LoadingHandeler_Vorn>();
    handler.sceneUnloking = LoadingHandeler_Vorn::FromSceneString;
    handler.sceneName = scene;
    copy.set_active(true);
    loader_ = copy.ref();
    freemode->set_active(false);
}
