/*
 * Runs the flour, milk and water pours as timed coroutines and ends the step. Each pour tips its
 * prop, starts particles and sound, grows the heap in the bowl, sends the prop away and brings the
 * next one to the stage; after the water the butter's own script takes over. The pours share cheak
 * and touch_cheak, which decide whether a pour may start, while a flag per pour keeps it from
 * running twice. Mixing_complete reveals the next button, and Next opens the dough scene.
 */
#include "kitchen/prep/cookies_Mixing_controler_MN.h"

#include "audio_fx/SoundManager.h"
#include "core/scene_names.h"
#include "kitchen/prep/cake_steps.h"
#include "kitchen/prep/cookies_prop.h"
#include "kitchen/prep/step_grammar.h"
#include "menus/menu_click.h"
#include "platform/engine/tween.h"
#include "platform/engine/world.h"

namespace {

using kitchen::grow;
using kitchen::move_local;
using kitchen::play_particles;
using kitchen::play_sound;
using kitchen::rotate_local;
using kitchen::show_picture;
using kitchen::stop_particles;
using kitchen::stop_sound;

void tilt(const gb::Ref<gb::GameObject>& obj, bool on) {
    if (gb::GameObject* o = obj.get()) kitchen::set_cookies_tilt(*o, on);
}

}  // namespace

void cookies_Mixing_controler_MN::describe(gb::Describe<cookies_Mixing_controler_MN>& d) {
    using C = cookies_Mixing_controler_MN;
    d.field("Flour", &C::Flour)
        .field("milk", &C::milk)
        .field("water", &C::water)
        .field("butter", &C::butter)
        .field("suger", &C::suger)
        .field("bowl", &C::bowl)
        .field("flour_in_bowl", &C::flour_in_bowl)
        .field("milk_in_bowl", &C::milk_in_bowl)
        .field("water_in_bowl", &C::water_in_bowl)
        .field("butter_in_bowl", &C::butter_in_bowl)
        .field("suger_in_bowl", &C::suger_in_bowl)
        .field("water_in_jug", &C::water_in_jug)
        .field("water_layer", &C::water_layer)
        .field("hand", &C::hand)
        .field("tiled_icon", &C::tiled_icon)
        .field("flour_particles", &C::flour_particles)
        .field("milk_particle", &C::milk_particle)
        .field("water_particle", &C::water_particle)
        .field("level_complete_particle", &C::level_complete_particle)
        .field("milk_sound", &C::milk_sound)
        .field("add_water_sound", &C::add_water_sound)
        .field("add_chees_sound", &C::add_chees_sound)
        .field("Next_btn", &C::Next_btn)
        .field("win_sound", &C::win_sound)
        .method("Adding_flour", &C::Adding_flour)
        .method("Adding_milk", &C::Adding_milk)
        .method("Adding_water", &C::Adding_water)
        .method("Mixing_complete", &C::Mixing_complete)
        .method("Next", &C::Next);
}

void cookies_Mixing_controler_MN::on_created() {
    // One controller is live at a time: a newcomer destroys its own object and returns before
    // touching Instance or the button.
    if (cookies_Mixing_controler_MN* live = Instance.get(); live && live != this) {
        world().destroy(game_object());
        return;
    }
    Instance = gb::Ref<cookies_Mixing_controler_MN>(
        std::static_pointer_cast<cookies_Mixing_controler_MN>(shared_from_this()));
    kitchen::set_shown(Next_btn, false);
}

void cookies_Mixing_controler_MN::on_start() {
    cheak = false;
    touch_cheak = false;
    move_local(Flour, kStage, 1.0);
}

void cookies_Mixing_controler_MN::on_destroyed() {
    // A destroyed duplicate must not clear the reference to the live controller, hence the
    // comparison.
    if (Instance.get() == this) Instance.reset();
}

gb::Task cookies_Mixing_controler_MN::Adding_flour() {
    // Refuses only when cheak is set and touch_cheak is not; with both clear, or both set, the
    // pour goes on. This test comes before flour_poured_ is set, so a refused call does not use up
    // the one pour.
    if (cheak && !touch_cheak) co_return;
    if (flour_poured_) co_return;
    // Set before the first wait, so a second call arriving during the pour returns at once.
    flour_poured_ = true;
    rotate_local(Flour, kPourAngle, 0.1);
    co_await gb::wait(0.2);

    play_particles(flour_particles);
    play_sound(flour_in_bowl);
    show_picture(tiled_icon, false);
    // The finger must not pick the bag up again while it is pouring.
    if (gb::GameObject* f = Flour.get()) kitchen::set_touchable(*f, false);
    co_await gb::wait(0.5);

    // The heap grows for 4 s but the bag stops after 2 s, so the flour goes on rising for another
    // 2 s while the milk slides in.
    grow(flour_in_bowl, 1, 4.0);
    co_await gb::wait(2.0);

    stop_particles(flour_particles);
    stop_sound(flour_in_bowl);
    rotate_local(Flour, 0, 0.1);
    move_local(Flour, kOutOfView, 1.0);
    move_local(milk, kStage, 1.0);
    touch_cheak = false;
    // The bag is done: its tilt controller goes now, not a second later,
    // so tipping for the milk cannot turn the empty bag into a "pour".
    tilt(Flour, false);
    co_await gb::wait(1.0);

    play_sound(milk_sound);
    // The milk may have been dropped already: its pour phase must stay on.
    if (!parked(milk)) cheak = false;
}

gb::Task cookies_Mixing_controler_MN::Adding_milk() {
    if (cheak && !touch_cheak) co_return;
    if (milk_poured_) co_return;
    milk_poured_ = true;
    rotate_local(milk, kPourAngle, 0.1);
    co_await gb::wait(0.2);

    play_particles(milk_particle);
    play_sound(milk_in_bowl);
    show_picture(tiled_icon, false);
    if (gb::GameObject* m = milk.get()) kitchen::set_touchable(*m, false);
    co_await gb::wait(1.0);

    // Growth starts as the particles stop, 1.2 s after the call. The milk leaves at 2.2 s and the
    // heap is full at 3.2 s, when the water's sound plays.
    grow(milk_in_bowl, 1, 2.0);
    stop_particles(milk_particle);
    co_await gb::wait(1.0);

    stop_sound(milk_in_bowl);
    // Cleared as the water starts to slide in, so the water's pour is not refused by the phase the
    // milk left behind.
    cheak = false;
    move_local(milk, kOutOfView, 1.0);
    rotate_local(milk, 0, 0.1);
    move_local(water, kStage, 1.0);
    touch_cheak = false;
    tilt(milk, false);  // at once, as for the flour bag
    co_await gb::wait(1.0);

    play_sound(add_water_sound);
}

gb::Task cookies_Mixing_controler_MN::Adding_water() {
    if (cheak && !touch_cheak) co_return;
    if (water_poured_) co_return;
    water_poured_ = true;
    rotate_local(water, kPourAngle, 0.1);
    co_await gb::wait(0.2);

    if (gb::GameObject* j = water_in_jug.get()) {
        // Without a layer name the jug keeps its present picture but still shrinks.
        if (!water_layer.name.empty()) {
            for (auto* s : j->get_all<gb::Sprite>()) s->picture = water_layer.name;
            for (auto* i : j->get_all<gb::UiImage>()) i->picture = water_layer.name;
        }
        // The jug leaves 3 s after this starts, so only a small part of the 20 s shrink is seen:
        // the level sinks slowly and never reaches half while on the stage.
        gb::tween::scale(*j, gb::Vec2{0.5f, 0.5f}, 20.0);
    }
    play_particles(water_particle);
    play_sound(water_in_bowl);
    show_picture(tiled_icon, false);
    if (gb::GameObject* w = water.get()) kitchen::set_touchable(*w, false);
    co_await gb::wait(1.0);

    grow(water_in_bowl, 1, 2.0);
    co_await gb::wait(2.0);

    stop_particles(water_particle);
    stop_sound(water_in_bowl);
    cheak = false;
    rotate_local(water, 0, 0.1);
    move_local(water, kOutOfView, 1.0);
    // The last hand-over made here: the butter, sugar and egg scripts each bring on the next prop
    // themselves.
    move_local(butter, kStage, 1.0);
    play_sound(add_chees_sound);
    touch_cheak = false;
}

// Reads hand_cheak from the pourable scripts on the prop; an unwired or destroyed prop counts as
// not parked.
bool cookies_Mixing_controler_MN::parked(const gb::Ref<gb::GameObject>& prop) {
    gb::GameObject* o = prop.get();
    if (!o) return false;
    for (auto* p : o->get_all<kitchen::CookiesPourable>())
        if (p->hand_cheak) return true;
    return false;
}

void cookies_Mixing_controler_MN::Mixing_complete() {
    // Later calls stop here, so the cheer and the particles do not repeat.
    if (mixed_) return;
    mixed_ = true;
    kitchen::set_shown(Next_btn, true);
    play_particles(level_complete_particle);
    play_sound(win_sound);
    if (SoundManager* m = SoundManager::Instance.get()) m->TaskCompleteParticel();
}

void cookies_Mixing_controler_MN::Next() {
    menu_click(world());
    world().scenes().load(scene::cookies_dough_making);
}
