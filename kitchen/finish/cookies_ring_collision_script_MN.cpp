/*
 * Drives the cutter ring through two rounds of carry, settle, press and return. An overlap with
 * the spot settles the ring and arms down_value or down_val2; the next press uses up that flag and
 * starts the matching cut. arrow_val is true only while the ring may be carried, and count holds
 * how many times it has settled.
 */
#include "kitchen/finish/cookies_ring_collision_script_MN.h"

#include "audio_fx/SoundManager.h"
#include "core/scene_names.h"
#include "kitchen/prep/cake_steps.h"
#include "kitchen/prep/cookies_Drag_MN.h"
#include "kitchen/prep/step_grammar.h"
#include "menus/menu_click.h"
#include "menus/scene_moves.h"
#include "platform/engine/animation.h"
#include "platform/engine/tween.h"
#include "platform/engine/world.h"

namespace {

// Empty references are skipped, so an unassigned picture does no harm.
void picture(const gb::Ref<gb::GameObject>& obj, bool shown) {
    if (gb::GameObject* o = obj.get()) kitchen::show_picture(*o, shown);
}

}  // namespace

bool cookies_ring_collision_script_MN::own() const {
    return kitchen::is_own_prop(*this, thisGameObject);
}

void cookies_ring_collision_script_MN::on_start() {
    down_value = false;
    down_val2 = false;
    arrow_val = true;
    count = 0;
    kitchen::set_shown(next, false);
    for (auto* h : {&hand, &hand1, &hand2, &dough1, &dough2}) picture(*h, false);
}

void cookies_ring_collision_script_MN::on_pointer_pressed(const gb::PointerEvent&) {
    menu_click(world());
    if (!own()) return;
    if (arrow_val) picture(hand, true);
    // Each cut clears its flag before its first wait, so pressing again during the animation
    // starts nothing.
    if (down_value) start_sequence(first_cut());
    else if (down_val2) start_sequence(second_cut());
}

void cookies_ring_collision_script_MN::on_pointer_released(const gb::PointerEvent&) {
    if (own()) picture(hand, false);
}

void cookies_ring_collision_script_MN::on_overlap_begin(gb::GameObject& other, gb::AreaKind) {
    const gb::GameObject* spot = otherGameObject.get();
    if (!own() || !spot || other.name() != spot->name()) return;
    // Only a ring being carried settles: one resting or on its way back does not.
    if (!arrow_val || count > 1) return;
    gb::GameObject& ring = game_object();
    // The drag script and any running tween go first, since either could pull the ring away from
    // the place set below.
    kitchen::remove_drag_script(ring);
    kitchen::stop_tweens(ring);
    ring.set_scale({1, 1, 1});
    picture(hand, false);
    kitchen::play_sound(place_the_ring);
    if (gb::GameObject* s = otherGameObject.get()) kitchen::set_touchable(*s, false);
    arrow_val = false;
    // The first settling puts the ring at x = -1.3 and makes count 1; the second puts it at x =
    // 1.5 and makes count 2, which the check above turns away from then on.
    if (count == 0) {
        ring.set_world_position(kFirstPlace);
        down_value = true;
        picture(hand1, true);
        count = 1;
    } else {
        picture(hand2, true);
        down_val2 = true;
        ring.set_world_position(kSecondPlace);
        count = 2;  // the second ring is placed: no third
    }
}

// Takes two seconds: the cookie shows after 0.5, the ring leaves at 1.0 and rests at 2.0. The
// cookie reference is used after a wait, so it must outlive the call, as the members dough1 and
// dough2 do.
gb::Task cookies_ring_collision_script_MN::press_and_return(const gb::Ref<gb::GameObject>& cookie) {
    gb::GameObject& ring = game_object();
    if (auto* a = ring.get<gb::Animation>()) {
        a->set_enabled(true);
        a->restart();
    }
    co_await gb::wait(0.5);
    picture(cookie, true);
    kitchen::play_sound(making_sound);
    ++cuts_;
    co_await gb::wait(0.5);
    gb::tween::move_local(game_object(), kRest, 1.0);
    co_await gb::wait(1.0);
    if (auto* a = game_object().get<gb::Animation>()) a->set_enabled(false);
}

gb::Task cookies_ring_collision_script_MN::first_cut() {
    down_value = false;
    picture(hand1, false);
    co_await press_and_return(dough1);
    gb::GameObject& ring = game_object();
    // Dragging was removed when the ring settled, so it is given back here. arrow_val follows only
    // after the return, so overlaps on the way back do not count.
    if (!ring.get<cookies_Drag_MN>()) scene_moves::add_effect<cookies_Drag_MN>(ring);
    if (gb::GameObject* s = otherGameObject.get()) kitchen::set_touchable(*s, true);
    arrow_val = true;
}

gb::Task cookies_ring_collision_script_MN::second_cut() {
    down_val2 = false;
    picture(hand2, false);
    co_await press_and_return(dough2);
    if (gb::GameObject* s = otherGameObject.get()) kitchen::show_picture(*s, false);
    picture(tray, true);
    // The ring gets no drag script back and stops taking touches: the cutting is over.
    kitchen::set_touchable(game_object(), false);
    kitchen::set_shown(next, true);
    kitchen::play_particles(Level_complete_particle);
    kitchen::play_sound(level_complete_sound);
    kitchen::play_sound(level_complete_sound1);
    if (SoundManager* m = SoundManager::Instance.get()) m->TaskCompleteParticel();
}

void cookies_ring_collision_script_MN::Next_function() {
    menu_click(world());
    world().scenes().load(scene::cookies_baking);
}
