/*
 * Picks one result sequence by the game mode when the panel starts. Each sequence awaits
 * show_stars, so the buttons and achievements come only after the last star. Game counts are
 * raised and stored before the first wait, so they are kept even if the panel goes away early.
 */
#include "orders/Star_Controller.h"

#include "core/persistent_keys.h"
#include "menus/Menu_order_selection.h"
#include "menus/mainMenuScript.h"
#include "orders/OrderControler.h"
#include "orders/judge_rules.h"
#include "orders/result_feed.h"
#include "platform/engine/store.h"
#include "platform/engine/world.h"

void Star_Controller::show(const gb::Ref<gb::GameObject>& obj) {
    if (gb::GameObject* o = obj.get()) o->set_active(true);
}

void Star_Controller::on_start() {
    switch (mainMenuScript::Mode) {
        case mainMenuScript::kMenuMode: start_sequence(menu_result()); break;
        case mainMenuScript::kOrderMode: start_sequence(order_result()); break;
        default: start_sequence(free_result()); break;
    }
}

gb::Task Star_Controller::show_stars(int count) {
    // The count is capped by the stars wired. The first one shows without a gap, so three stars
    // take 2 x 0.5 = 1 s.
    for (int i = 0; i < count && static_cast<size_t>(i) < Star.size(); ++i) {
        if (i > 0) co_await gb::wait(kStarGap);
        show(Star[static_cast<size_t>(i)]);
        ++shown_;
    }
}

gb::Task Star_Controller::menu_result() {
    const int stars = judge::menu_stars(static_cast<double>(Menu_order_selection::Menu_order_points));
    // Without stars the first wait is dropped too: the button then comes after 1 + 2 = 3 s,
    // against 1.2 + 0.5 + 1 + 2 = 4.7 s with two stars.
    if (stars > 0) {
        co_await gb::wait(kFirstStar);
        co_await show_stars(stars);
    }
    co_await gb::wait(1.0);
    const float points = result_feed::menu_points();
    for (const char* key : kMenuKeys) result_feed::add_achievement(key, points);
    co_await gb::wait(2.0);
    show(Next);
    done_ = true;
}

gb::Task Star_Controller::order_result() {
    mainMenuScript::level_played_count_nob = judge::count_game(mainMenuScript::level_played_count_nob);
    world().store().set_int(keys::Level_Saved_nob, mainMenuScript::level_played_count_nob);
    const OrderControler* c = OrderControler::inst.get();
    // Copied before the waits, so the stars do not depend on the controller staying alive. Without
    // one the score is 0.
    const float points = c ? c->Points : 0.0f;
    co_await gb::wait(kFirstStar);
    co_await show_stars(judge::order_stars(points));
    co_await gb::wait(2.0);
    show(Next);
    show(Home_btn);
    done_ = true;
}

gb::Task Star_Controller::free_result() {
    // This sequence is also the fallback for an unknown mode, which gets the stars and the button
    // but no game count and no achievements.
    const bool free_game = mainMenuScript::Mode == mainMenuScript::kFreeMode;
    if (free_game) {
        mainMenuScript::level_played_count_baby = judge::count_game(mainMenuScript::level_played_count_baby);
        world().store().set_int(keys::Level_Saved_baby, mainMenuScript::level_played_count_baby);
    }
    co_await gb::wait(kFirstStar);
    co_await show_stars(judge::kFreeStars);
    co_await gb::wait(1.0);
    show(Next);
    if (free_game)
        for (const char* key : kFreeKeys) result_feed::add_achievement(key, kFreeProgress);
    // Set before the last wait, so done() turns true 2 s before the sequence itself ends.
    done_ = true;
    co_await gb::wait(2.0);
}
