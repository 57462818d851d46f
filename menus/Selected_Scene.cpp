/*
 * Each accepted tap starts two things side by side: a tween that turns the leaf, and a task that
 * swaps the pages behind it after fixed waits. The time in turn_ends_ keeps a second turn from
 * starting before the first is over. The page lists must hold at least three right and two left
 * entries, since the tasks reach them with at().
 */
#include "menus/Selected_Scene.h"

#include "menus/menu_click.h"
#include "platform/engine/tween.h"
#include "platform/engine/world.h"
#include "platform/services/ads.h"

void Selected_Scene::on_start() {
    if (auto* ads = gb::AdService::of(world())) ads->show_banner();
}

void Selected_Scene::show(const gb::Ref<gb::GameObject>& page, bool on) {
    page->set_active(on);
}

void Selected_Scene::turn_leaf(float to_scale_x) {
    gb::GameObject& leaf = *Bountry_page;
    leaf.set_active(true);
    gb::tween::scale_x(leaf, to_scale_x, kTurnSeconds).ease(gb::Ease::Linear);
}

bool Selected_Scene::turning() const {
    // The tiny margin lets a clock that rounding leaves just short of the end count as finished.
    return world().time() + 1e-9 < turn_ends_;
}

void Selected_Scene::begin_turn() {
    turn_ends_ = world().time() + kTurnSeconds;
}

void Selected_Scene::OnClicNext() {
    menu_click(world());
    // Two turns at once would leave both spreads half shown: one at a time.
    if (turning()) return;
    begin_turn();
    turn_leaf(-1);
    start_sequence(turn_forward());
    show(Next_Btn, false);
    show(Previous_Btn, true);
}

void Selected_Scene::OnClickPrevious() {
    menu_click(world());
    if (turning()) return;
    begin_turn();
    turn_leaf(1);
    start_sequence(turn_back());
    show(Next_Btn, true);
    show(Previous_Btn, false);
}

// The right side changes at 0.3 s and the leaf goes at 0.8 s, when the new left page takes its
// place. Both fall inside the 1 s turn, so the swaps are over before another tap is accepted.
gb::Task Selected_Scene::turn_forward() {
    co_await gb::wait(kPagesChangeAfter);
    show(Right_page.at(2), true);
    show(Right_page.at(0), false);
    show(Right_page.at(1), false);
    co_await gb::wait(kLeafGoneAfter);
    show(Bountry_page, false);
    show(Left_Page.at(1), true);
    show(Left_Page.at(0), false);
}

gb::Task Selected_Scene::turn_back() {
    co_await gb::wait(kPagesChangeAfter);
    show(Left_Page.at(1), false);
    show(Left_Page.at(0), false);
    co_await gb::wait(kLeafGoneAfter);
    show(Bountry_page, false);
    show(Right_page.at(2), false);
    show(Right_page.at(1), false);
    show(Right_page.at(0), true);
    // Back at the first spread, its left page comes back with it.
    show(Left_Page.at(0), true);
}
