/*
 * Steps the oven through opening, loading, baking and unloading by enabling just the button that
 * is due next. door_count tells the first opening from later ones, and count_btn turns 1 once the
 * bake is over, which changes what both the switch and the door do. The tray script reaches this
 * controller through _inst and unlocks the open door once the tray is on the rack.
 */
#include "kitchen/finish/cookies_oven_controler_MN.h"

#include "audio_fx/SoundManager.h"
#include "core/scene_names.h"
#include "kitchen/finish/finish_moves.h"
#include "kitchen/prep/cake_steps.h"
#include "menus/menu_click.h"
#include "platform/engine/button.h"
#include "platform/engine/tween.h"
#include "platform/engine/world.h"

namespace {

// An empty reference or an object without a Button is passed over quietly.
void interactable(const gb::Ref<gb::GameObject>& obj, bool on) {
    if (gb::GameObject* o = obj.get())
        if (auto* b = o->get<gb::Button>()) b->interactable = on;
}

}  // namespace

void cookies_oven_controler_MN::describe(gb::Describe<cookies_oven_controler_MN>& d) {
    using C = cookies_oven_controler_MN;
    d.field("red", &C::red)
        .field("hand1", &C::hand1)
        .field("hand2", &C::hand2)
        .field("hand3", &C::hand3)
        .field("open_door", &C::open_door)
        .field("close_door", &C::close_door)
        .field("btn", &C::btn)
        .field("next", &C::next)
        .field("tray", &C::tray)
        .field("hand", &C::hand)
        .field("parent", &C::parent)
        .field("kit", &C::kit)
        .field("loading_outer", &C::loading_outer)
        .field("FAN", &C::FAN)
        .field("cooke1", &C::cooke1)
        .field("cooke2", &C::cooke2)
        .field("btn_sprite", &C::btn_sprite)
        .field("baked_cooke", &C::baked_cooke)
        .field("level_compelte_particle", &C::level_compelte_particle)
        .field("Put_tray_sound", &C::Put_tray_sound)
        .field("close_the_door_sound", &C::close_the_door_sound)
        .field("OnTheOven_sound", &C::OnTheOven_sound)
        .field("oven_sound", &C::oven_sound)
        .field("offTheOven_sound", &C::offTheOven_sound)
        .field("OpenTheDoor_sound", &C::OpenTheDoor_sound)
        .field("final_1_sound", &C::final_1_sound)
        .field("final_2_sound", &C::final_2_sound)
        .method("Close_door", &C::Close_door)
        .method("close_door_func", &C::close_door_func)
        .method("Start_oven", &C::Start_oven)
        .method("Next_function", &C::Next_function);
}

void cookies_oven_controler_MN::on_created() {
    // The first instance keeps _inst; a later one destroys its own object.
    if (cookies_oven_controler_MN* live = _inst.get(); live && live != this) {
        world().destroy(game_object());
        return;
    }
    _inst = gb::Ref<cookies_oven_controler_MN>(std::static_pointer_cast<cookies_oven_controler_MN>(shared_from_this()));
}

void cookies_oven_controler_MN::on_start() {
    finish::set_active(red, false);
    door_count = 0;
    finish::show_hint(hand1, false);
    finish::show_hint(hand3, true);
    interactable(open_door, false);
    // Only the closed door answers at first. The open door waits for the tray, and the switch
    // waits for close_door_func.
    interactable(close_door, true);
    interactable(btn, false);
    count_btn = 0;
    finish::set_active(next, false);
}

void cookies_oven_controler_MN::on_destroyed() {
    // Only the registered instance clears the reference, so a destroyed duplicate leaves it
    // intact.
    if (_inst.get() == this) _inst.reset();
}

// Handles a tap on the closed door, so it opens it. On the first tap door_count and count_btn are
// both 0, and the tray slides forward. After the bake they are both 1, so the first block is
// skipped and the second takes the cookies out.
void cookies_oven_controler_MN::Close_door() {
    finish::show_hint(hand3, false);
    finish::set_active(open_door, true);
    finish::set_active(close_door, false);
    if (door_count == 0) {
        if (gb::GameObject* t = tray.get()) gb::tween::move_local(*t, kTrayForward, 1.0);
        finish::show_hint(hand, true);
        kitchen::play_sound(Put_tray_sound);
        door_count = 1;
    }
    if (count_btn == 1 && !taken_out_) {
        taken_out_ = true;
        if (gb::GameObject* t = tray.get()) {
            // The new parent is set before the move because kTrayOut is a local position, meant to
            // be read in the space of kit.
            if (gb::GameObject* k = kit.get()) t->set_parent(k);
            gb::tween::move_local(*t, kTrayOut, 1.0);
        }
        finish::set_active(next, true);
        kitchen::play_particles(level_compelte_particle);
        kitchen::play_sound(final_1_sound);
        kitchen::play_sound(final_2_sound);
        if (SoundManager* m = SoundManager::Instance.get()) m->TaskCompleteParticel();
    }
}

void cookies_oven_controler_MN::close_door_func() {
    finish::show_hint(hand1, false);
    finish::set_active(open_door, false);
    finish::set_active(close_door, true);
    finish::show_hint(hand2, true);
    interactable(btn, true);
    // The door is locked here and stays so until the switch turns the oven off, so it cannot be
    // opened during the bake.
    interactable(close_door, false);
    kitchen::play_sound(OnTheOven_sound);
}

void cookies_oven_controler_MN::Start_oven() {
    // One switch serves both ways: count_btn 0 starts the bake, 1 turns the oven off. Presses
    // while the bake runs are ignored.
    if (baking_) return;
    if (count_btn == 0) {
        interactable(btn, false);
        finish::show_hint(hand2, false);
        finish::set_picture(btn, finish::pick(btn_sprite, 1));
        finish::set_active(loading_outer, true);
        finish::set_active(red, true);
        kitchen::play_sound(oven_sound);
        if (gb::GameObject* f = FAN.get())
            for (auto* s : f->get_all<gb::Script>())
                if (s != this) s->set_enabled(true);
        // The cookies take their baked picture as the bake starts, not when it ends.
        finish::set_picture(cooke1, baked_cooke.name);
        finish::set_picture(cooke2, baked_cooke.name);
        start_sequence(bake());
        return;
    }
    interactable(btn, false);
    finish::show_hint(hand2, false);
    finish::set_picture(btn, finish::pick(btn_sprite, 0));
    finish::set_active(loading_outer, false);
    finish::show_hint(hand3, true);
    // Scripts are disabled first and tweens stopped after, so a turn already under way as a tween
    // ends too.
    if (gb::GameObject* f = FAN.get()) {
        for (auto* s : f->get_all<gb::Script>()) s->set_enabled(false);
        kitchen::stop_tweens(*f);
    }
    // Unlocks the closed door for the final tap. count_btn stays 1, which is how Close_door knows
    // that the cookies are ready.
    interactable(close_door, true);
    kitchen::stop_sound(oven_sound);
    kitchen::play_sound(OpenTheDoor_sound);
}

// Waits three seconds, then gives the switch back. count_btn changes in the same stretch after the
// wait, so the next press finds it at 1 and takes the turning-off path.
gb::Task cookies_oven_controler_MN::bake() {
    baking_ = true;
    co_await gb::wait(kBakeSeconds);
    baking_ = false;
    interactable(btn, true);
    finish::show_hint(hand2, true);
    kitchen::play_sound(offTheOven_sound);
    count_btn = 1;
}

void cookies_oven_controler_MN::Next_function() {
    menu_click(world());
    // Both counters go back to their starting values before the creaming scene loads.
    count_btn = 0;
    door_count = 0;
    world().scenes().load(scene::cookies_creaming);
}
