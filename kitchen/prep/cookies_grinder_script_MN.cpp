/*
 * Turns the mixer's meetings with the bowl into mixing time. An arrival launches a delayed
 * start_mixing and a departure a delayed stop_mixing; each carries the visit_ number of its event,
 * so a task that a newer event has overtaken ends without effect. The two tasks switch mixing_,
 * and on_frame reads it to add up mixed_ until the controller is called.
 */
#include "kitchen/prep/cookies_grinder_script_MN.h"

#include "kitchen/prep/cake_steps.h"
#include "kitchen/prep/step_grammar.h"
#include "platform/engine/animation.h"
#include "platform/engine/world.h"

void cookies_grinder_script_MN::on_pointer_pressed(const gb::PointerEvent&) {
    touch_sound();
    if (own()) show_hand(true);
}

void cookies_grinder_script_MN::on_pointer_released(const gb::PointerEvent&) {
    if (own()) show_hand(false);
}

// An index past the end of the list or an empty name leaves the current picture in place.
void cookies_grinder_script_MN::set_picture(size_t i) {
    if (i >= grinder_sprites.size() || grinder_sprites[i].empty()) return;
    gb::GameObject& o = game_object();
    for (auto* s : o.get_all<gb::Sprite>()) s->picture = grinder_sprites[i].name;
    for (auto* im : o.get_all<gb::UiImage>()) im->picture = grinder_sprites[i].name;
}

void cookies_grinder_script_MN::on_overlap_begin(gb::GameObject& other, gb::AreaKind) {
    if (other.name() != kBowl || !own()) return;
    over_bowl_ = true;
    show_hand(false);
    kitchen::play_sound(thisGameObject);
    set_picture(1);
    start_sequence(start_mixing(++visit_));
}

// With visit 1 begun and the mixer gone after 0.4 s, visit_ is already 2 when the wait ends, so 1
// != 2 and nothing starts.
gb::Task cookies_grinder_script_MN::start_mixing(unsigned visit) {
    co_await gb::wait(kSpinUp);
    if (visit != visit_) co_return;  // taken away before it got going
    if (gb::GameObject* a = anim.get()) {
        kitchen::show_picture(*a, true);
        kitchen::enable_animation(anim);
    }
    mixing_ = true;
}

void cookies_grinder_script_MN::on_overlap_end(gb::GameObject& other, gb::AreaKind) {
    if (!own()) return;
    const bool left_bowl = other.name() == kBowl;
    // Brushing past something else while over the bowl stops nothing.
    if (!left_bowl && over_bowl_) return;
    // Must be cleared before stop_mixing resumes, which gives up when it finds over_bowl_ set.
    if (left_bowl) over_bowl_ = false;
    start_sequence(stop_mixing(++visit_, left_bowl));
}

gb::Task cookies_grinder_script_MN::stop_mixing(unsigned visit, bool left_bowl) {
    co_await gb::wait(1.0);
    // Back over the bowl within the second: the mixing goes on.
    if (visit != visit_ || over_bowl_) co_return;
    mixing_ = false;
    kitchen::enable_animation(anim, false);
    if (left_bowl) {
        kitchen::stop_sound(thisGameObject);
        set_picture(0);
    }
}

// The spin-up second does not count, but the second after leaving does: 2 s over the bowl add
// about 1 s before the departure and 1 s after it.
void cookies_grinder_script_MN::on_frame() {
    if (!mixing_) return;
    mixed_ += world().dt();
    if (mixed_ >= kMixSeconds)
        if (cookies_Mixing_controler_MN* c = controller()) c->Mixing_complete();
}
