/*
 * Runs the screen where a cake gets its face, one category at a time. on_start() prepares the
 * grids by mode and clears the choices. Each category method, such as ear_func(), describes its
 * category in a Category record and hands it to choose(), which updates the layer, records the
 * pick for an order or compares it with the menu dish, and reveals the next button. Next() then
 * leaves by mode: free mode stores the level and either completes it or goes on to decoration, the
 * order and menu modes go on to decoration.
 */
#include "kitchen/finish/setting_cake.h"

#include <algorithm>
#include <limits>

#include "core/GameManager.h"
#include "core/kept_objects.h"
#include "core/persistent_keys.h"
#include "core/scene_names.h"
#include "kitchen/finish/decor_moves.h"
#include "kitchen/prep/cake_selection_script.h"
#include "menus/MenuSelection.h"
#include "menus/Menu_order_selection.h"
#include "menus/cakeMainMenu.h"
#include "menus/mainMenuScript.h"
#include "orders/OrderControler.h"
#include "platform/engine/animation.h"
#include "platform/engine/particles.h"
#include "platform/engine/sound.h"
#include "platform/engine/store.h"
#include "platform/engine/visuals.h"
#include "platform/engine/world.h"

namespace {

using decor::show;

constexpr const char* kCreamChoice = "creaming_cake_MN.cream_selection_value";
constexpr const char* kFreeModeValue = "cakeMainMenu.freeMode_value";

bool is_mode(int mode) {
    return mainMenuScript::Mode == mode;
}

template <size_t N>
bool listed(const int (&levels)[N], int level) {
    return std::find(std::begin(levels), std::end(levels), level) != std::end(levels);
}

// An entry of one of the main menu's level tables; `fallback` without them.
int level_entry(const std::vector<int> cakeMainMenu::*table, int level, int fallback) {
    // A negative level, one past the table's end or a missing menu gives the fallback: with 25
    // entries, level 24 is the last one looked up.
    const auto& menu = cakeMainMenu::ins;
    if (!menu || level < 0 || static_cast<size_t>(level) >= ((*menu).*table).size()) return fallback;
    return ((*menu).*table)[static_cast<size_t>(level)];
}

void set_layer(const gb::Ref<gb::UiImage>& layer, const std::vector<gb::AssetName>& pictures, int i) {
    // When no picture name comes back the old picture stays, but the layer's object is shown
    // either way.
    if (gb::UiImage* im = layer.get()) {
        if (std::string p = decor::choice(pictures, i); !p.empty()) im->picture = p;
        if (gb::GameObject* o = im->owner()) o->set_active(true);
    }
}

}  // namespace

// One face category: its layer, pictures, ticks, statics and how menu mode judges it.
struct setting_cake::Category {
    // Fields are named by pointer-to-member, so one record serves whichever setting_cake object
    // calls choose().
    gb::Ref<gb::UiImage> setting_cake::*layer;
    std::vector<gb::AssetName> setting_cake::*pictures;
    std::vector<gb::Ref<gb::GameObject>> setting_cake::*ticks;
    // Plain pointers, fixed when the record is first built, so their targets must outlive any one
    // screen object.
    int* value;
    bool* chosen;
    bool setting_cake::*not_yet;
    bool setting_cake::*celebrate;
    gb::Ref<gb::SoundSource> setting_cake::*voice;
    std::string Order::*order_field;
    std::string order1::*menu_field;  // null: not compared
    bool menu_needs_face;             // compared only for a dish with face
    // The score below which a mismatch is not charged.
    float guard;
    double star_seconds;
    // True: the failed-level check runs only on a mismatch. False: it runs after every compared
    // choice.
    bool check_only_after_mismatch;
};

void setting_cake::on_start() {
    gb::World& w = world();
    show(level_failed_panel, false);
    cakeMainMenu::ShowLevelFunc(w);
    show(next_for_this, false);
    // The choices outlive a screen, so each start clears the marks left by the cake before.
    cream_ok = ear_ok = eyes_ok = horns_ok = mouth_ok = pattren_ok = paw_ok = false;
    show(Loading, false);
    w.input().multi_touch = false;
    show(Main_grid, false);
    // a1 to a7 mean that a category has no pick yet; a11 to a17 let each category celebrate once
    // per start.
    a1 = a2 = a3 = a4 = a5 = a6 = a7 = true;
    a11 = a12 = a13 = a14 = a15 = a16 = a17 = true;

    const int flavour = cake_selection_script::cake_value;
    if (is_mode(mainMenuScript::kMenuMode)) {
        decor::show_menu_score(w, star, fillBar);
        if (gb::UiImage* c = cake.get())
            if (auto p = decor::choice(cake_sprites, decor::static_int(w, kCreamChoice, flavour)); !p.empty())
                c->picture = p;
        show(LoadingBar, true);
        show(hint_button, true);
        show(Skip_button, false);
        show(Noface, false);
        show(next_for_this, false);
    } else {
        show(LoadingBar, false);
        show(hint_button, false);
    }

    if (is_mode(mainMenuScript::kFreeMode)) {
        const int level = GameManager::Instance().levelNo;
        // The cake the child sees is the cream the decoration draws again.
        cream_val = flavour;
        // Comes after cream_val takes the flavour, because the setup replaces it with the level's
        // own entry; the other way round that entry would be lost.
        if (listed(kFaceLevelsWithCake, level) || listed(kFaceLevels, level)) face_level_setup();
        if (listed(kFaceLevels, level))
            if (gb::UiImage* c = cream.get())
                if (auto* anim = c->owner()->get<gb::Animation>()) anim->set_enabled(true);
        if (gb::UiImage* c = cake.get())
            if (auto p = decor::choice(cake_sprites, flavour); !p.empty()) c->picture = p;
        cream_ok = true;
        a1 = false;
        show(next_for_this, false);
    }

    if (is_mode(mainMenuScript::kOrderMode)) {
        show(Skip_button, false);
        show(Noface, false);
        show(next_for_this, false);
        show(righthand, true);
        show(lefthand, false);
        if (gb::UiImage* c = cake.get())
            if (auto p = decor::choice(cake_sprites, flavour); !p.empty()) c->picture = p;
    }
}

void setting_cake::face_level_setup() {
    show(MaingridFor_level, true);
    show(creamGrid, false);
    show(righthand, false);
    show(lefthand, true);
    const int level = GameManager::Instance().levelNo;
    cream_val = level_entry(&cakeMainMenu::cake_for_face_level, level, cake_selection_script::cake_value);
    set_layer(cream, cream_sprite, cream_val);
}

// The common path of the seven category methods. A later pick replaces the earlier one, while the
// celebration runs only for the first pick of a category.
void setting_cake::choose(const Category& c, int i) {
    gb::World& w = world();
    set_layer(this->*c.layer, this->*c.pictures, i);
    decor::show_only(this->*c.ticks, i);
    show(righthand, false);
    *c.value = i;
    *c.chosen = true;
    // The name, not the index, goes into the order and is what a menu dish is compared by.
    const std::string picture = decor::choice(this->*c.pictures, i);
    decor::play(choice_sound);

    if (is_mode(mainMenuScript::kOrderMode))
        if (OrderControler* orders = OrderControler::inst.get()) orders->CookiesOrder.orderCreatig.*c.order_field = picture;

    // A null menu_field rules out horns and paw; categories that need a face are skipped for
    // dishes without one; cream is compared for either kind.
    const bool compared = c.menu_field && (!c.menu_needs_face || MenuSelection::chake_shap_cheak == MenuSelection::kWithFace);
    if (is_mode(mainMenuScript::kMenuMode) && compared)
        if (Menu_order_selection* menu = Menu_order_selection::Ins.get()) {
            auto& book = menu->MenuOrder;
            book.order1Creating.*c.menu_field = picture;
            // A negative menu_value becomes a huge size_t, fails the size test below and so counts
            // as no mismatch.
            const auto dish = static_cast<size_t>(MenuSelection::menu_value);
            const bool mismatch = dish < book.orders1.size() && book.orders1[dish].*c.menu_field != picture;
            if (mismatch && Menu_order_selection::Menu_order_points >= c.guard)
                decor::menu_penalty(w, star, fillbar, c.star_seconds);
            // A matching cream skips the check, since its record asks for it only on a mismatch; a
            // matching ear still runs it.
            if (mismatch || !c.check_only_after_mismatch) LevelFaildPanel();
        }

    // Cleared after use, so another pick in the same category does not play the voice and
    // particles again.
    if (this->*c.celebrate) {
        decor::play(this->*c.voice);
        decor::play(final_particle);
        decor::play(particleSound);
        this->*c.celebrate = false;
    }
    this->*c.not_yet = false;
    Next_cheak();
}

void setting_cake::cream_func(int i) {
    // Built on the first call and reused. That works because it holds only member pointers,
    // addresses of statics and constants.
    static const Category c{&setting_cake::cream, &setting_cake::cream_sprite, &setting_cake::cream_tics,
                            &cream_val, &cream_ok, &setting_cake::a1, &setting_cake::a11, &setting_cake::s1,
                            &Order::CreamColor, &order1::cream, false, kGuard, 1.0, true};
    // on_start() hides Main_grid; a cream pick brings it up.
    show(Main_grid, true);
    show(righthand, false);
    show(lefthand, true);
    choose(c, i);
}

void setting_cake::ear_func(int i) {
    // The ears are judged only while the score is at least half full: kept
    // as the game has always played (it spares the youngest their last stars).
    static const Category c{&setting_cake::ear, &setting_cake::ear_sprites, &setting_cake::ear_ticks,
                            &ear_val, &ear_ok, &setting_cake::a2, &setting_cake::a12, &setting_cake::s2,
                            &Order::ear, &order1::ear, true, kEarGuard, 1.0, false};
    choose(c, i);
}

void setting_cake::eyes_func(int i) {
    static const Category c{&setting_cake::eyes, &setting_cake::eyes_sprite, &setting_cake::eyes_ticks,
                            &eyes_val, &eyes_ok, &setting_cake::a3, &setting_cake::a13, &setting_cake::s3,
                            &Order::eyes, &order1::eyes, true, kGuard, 1.0, false};
    choose(c, i);
}

void setting_cake::horns_func(int i) {
    // The null menu field keeps horns out of the menu comparison, so the guard, the 0.0 seconds
    // and the last flag are never used.
    static const Category c{&setting_cake::horns, &setting_cake::horns_sprite, &setting_cake::horns_ticks,
                            &horns_val, &horns_ok, &setting_cake::a4, &setting_cake::a14, &setting_cake::s4,
                            &Order::horns, nullptr, false, kGuard, 0.0, false};
    choose(c, i);
}

void setting_cake::mouth_func(int i) {
    static const Category c{&setting_cake::mouth, &setting_cake::mouth_sprites, &setting_cake::mouth_ticks,
                            &mouth_val, &mouth_ok, &setting_cake::a5, &setting_cake::a15, &setting_cake::s5,
                            &Order::mouth, &order1::moutn, true, kGuard, 0.5, false};
    choose(c, i);
}

void setting_cake::Patten_func(int i) {
    // Shares the voice s3 with the eyes but has its own celebrate flag, so each of the two can
    // play it once.
    static const Category c{&setting_cake::pattren, &setting_cake::pattren_sprites, &setting_cake::patren_ticks,
                            &pattren_val, &pattren_ok, &setting_cake::a6, &setting_cake::a16, &setting_cake::s3,
                            &Order::pattren, &order1::pattren, true, kGuard, 0.5, false};
    choose(c, i);
}

void setting_cake::paw_func(int i) {
    static const Category c{&setting_cake::paw, &setting_cake::paw_sprites, &setting_cake::paw_ticks,
                            &paw_val, &paw_ok, &setting_cake::a7, &setting_cake::a17, &setting_cake::s1,
                            &Order::pow, nullptr, false, kGuard, 0.0, false};
    choose(c, i);
}

// One pick in any category is enough to bring up the button; the _ok flags are not read here.
void setting_cake::Next_cheak() {
    show(Next_btn, true);
}

void setting_cake::LevelFaildPanel() {
    decor::check_failed(fillBar, level_failed_panel);
}

void setting_cake::Next() {
    gb::World& w = world();
    if (is_mode(mainMenuScript::kFreeMode)) {
        w.destroy_by_name(kept::tray_with_order);
        // Stored before the branch below, so the level that goes on to decoration is recorded too.
        decor::store_level_done(w);
        if (GameManager::Instance().levelNo == kDecorateAfterFaceLevel) {
            w.scenes().load(scene::decoration_cake);
            return;
        }
        // Hidden first, so a second tap cannot start the completion sequence again.
        show(Next_btn, false);
        start_sequence(level_complete());
    } else if (is_mode(mainMenuScript::kOrderMode)) {
        w.scenes().load(scene::decoration_cake);
        show(coin_panle, false);
        show(Loading, true);
    } else if (is_mode(mainMenuScript::kMenuMode)) {
        // The one way on for a menu dish, so the next button never does nothing.
        Next_for_thisScene();
    }
}

void setting_cake::Next_for_thisScene() {
    decor::set_static(world(), kFreeModeValue, "0");
    show(Noface, false);
    show(next_for_this, false);
    // The method is reached by its text name, so renaming loadLevel() means changing this string
    // and the one in skip().
    invoke("loadLevel", kLeaveDelay);
}

void setting_cake::NoFace() {
    // Sets the same value as skip() but leaves at once instead of after kLeaveDelay.
    decor::set_static(world(), kFreeModeValue, "1");
    loadLevel();
}

void setting_cake::skip() {
    decor::set_static(world(), kFreeModeValue, "1");
    invoke("loadLevel", kLeaveDelay);
}

void setting_cake::loadLevel() {
    world().scenes().load(scene::decoration_cake);
}

void setting_cake::loadLevel_selection() {
    show(loadingCanvace, true);
    decor::open_loader(world(), loadingHandeler_Vorn, scene::levelSelecion);
}

void setting_cake::GoBackToSelection() {
    // The list of a recipe cake is the recipe menu.
    if (decor::leave_recipe_cake(world(), loadingHandeler_Vorn)) {
        // The recipe cake is already on its way out, so the level list must not be opened as well.
        show(loadingCanvace, true);
        return;
    }
    world().store().set_int(keys::showlevel, 0);
    loadLevel_selection();
}

// The largest int sets no upper level of its own; when no next level opens, the level list does.
void setting_cake::GoToNextLevel() {
    // The face levels run on while the level tables list a next one.
    if (!decor::open_next_level(world(), loadingHandeler_Vorn, loadingCanvace, std::numeric_limits<int>::max()))
        loadLevel_selection();
}

gb::Task setting_cake::level_complete() {
    // The big coins come before the panel, where the scene has them.
    co_await decor::reward_stars_then_shower(world(), StarToShow, coin_panle);
    show(levelCompleteGrid, true);
    show(ShinyParticle, true);
    decor::play_particles(ShinyParticle);
    decor::play(levelCompleteParticle);
}
