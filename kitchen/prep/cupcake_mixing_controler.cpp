/*
 * Runs the cupcake mixing screen as a chain of pour sequences, which the props start by name. The
 * flags inherited from the counter tell whether a pour may begin, and first_time guards keep
 * repeated taps from running the flour, powder and mixer steps again. The flour pour offers the
 * baking powder, the powder pour starts After_Fruite, and that one makes the bowl draggable, which
 * cupcake_griding_MN waits for. Instance is how the props find this object.
 */
#include "kitchen/prep/cupcake_mixing_controler.h"

#include "core/scene_names.h"
#include "kitchen/prep/cake_steps.h"
#include "kitchen/prep/cupcake_Drag_MN.h"
#include "kitchen/prep/step_grammar.h"
#include "menus/menu_click.h"
#include "menus/scene_moves.h"
#include "platform/engine/sound.h"
#include "platform/engine/tween.h"
#include "platform/engine/world.h"

namespace {

using kitchen::play_particles;
using kitchen::play_sound;
using kitchen::stop_particles;

using kitchen::grow;
using kitchen::make_available;
using kitchen::move_local;
using kitchen::rotate_local;
using kitchen::show_picture;

}  // namespace

// The pourables pass these method names as strings, for example "Adding_BakingPowder", so a name
// changed here must change there too.
void cupcake_mixing_controler::describe(gb::Describe<cupcake_mixing_controler>& d) {
    using C = cupcake_mixing_controler;
    describe_counter(d);
    d.field("EGG2", &C::EGG2)
        .field("powder_particle", &C::powder_particle)
        .field("spone_inner", &C::spone_inner)
        .method("Adding_item", &C::Adding_item)
        .method("Adding_suger", &C::Adding_suger)
        .method("Adding_flour", &C::Adding_flour)
        .method("Adding_BakingPowder", &C::Adding_BakingPowder)
        .method("After_Fruite", &C::After_Fruite)
        .method("Next", &C::Next);
}

void cupcake_mixing_controler::on_created() {
    // A second controller removes its own object and leaves Instance with the first.
    if (cupcake_mixing_controler* live = Instance.get(); live && live != this) {
        world().destroy(game_object());
        return;
    }
    Instance = gb::Ref<cupcake_mixing_controler>(
        std::static_pointer_cast<cupcake_mixing_controler>(shared_from_this()));
    world().input().multi_touch = false;
}

void cupcake_mixing_controler::on_start() {
    cheak = false;
    touch_cheak = false;
    ratation_cheak = true;
    start_sequence(intro());
}

void cupcake_mixing_controler::on_destroyed() {
    // The test keeps a duplicate's destruction from clearing the reference to the live controller.
    if (Instance.get() == this) Instance.reset();
}

gb::Task cupcake_mixing_controler::intro() {
    co_await gb::wait(kIntroDelay);
    if (auto* own = game_object().get<gb::SoundSource>()) own->play();
}

gb::Task cupcake_mixing_controler::Adding_item() {
    // The carton stays touchable: later taps pour nothing more.
    return pour_milk(world(), {.carton_leaves_touch = false, .settle_seconds = 2.0, .ends_tilt = true});
}

// The member pointer tells the shared pour which flag to work with.
gb::Task cupcake_mixing_controler::Adding_suger() {
    return pour_sugar(world(), &PourFlags::touch_cheak);
}

gb::Task cupcake_mixing_controler::Adding_flour() {
    if (!first_time(flour_poured_)) co_return;
    co_await pour_flour(world(), 4.0, 2.0);
    // furite is the baking powder here, offered once the flour pour has finished.
    make_available(furite);
    cheak = false;
}

gb::Task cupcake_mixing_controler::Adding_BakingPowder() {
    // The phase is tested first: a tap that comes too early stops there and does not use up the
    // single pour.
    if (!pour_phase_open() || !first_time(powder_poured_)) co_return;
    rotate_local(furite, kPourAngle, 0.1);
    play_particles(powder_particle);
    kitchen::play_named_sound(world(), kSugarSound);
    co_await gb::wait(1.0);

    show_picture(rotation_icon, false);
    // Growth is not awaited: begun at 1.0 s with 4.0 s to run, it lasts until 5.0 s, while the
    // particles stop at 3.0 s.
    grow(fruite_in_bowl, 1, 4.0);
    co_await gb::wait(2.0);

    stop_particles(powder_particle);
    // Has to name the same sound that was started above, since it is stopped by name.
    kitchen::stop_named_sound(world(), kSugarSound);
    move_local(furite, {kOutOfView, 0, 0}, 1.0).ease(gb::Ease::Linear);
    rotate_local(furite, 0, 0.1);
    touch_cheak = false;
    start_sequence(After_Fruite());
}

// Can also be called by name, so it carries its own guard and does not rely on the powder's.
gb::Task cupcake_mixing_controler::After_Fruite() {
    if (!first_time(mixer_called_)) co_return;
    co_await bring_mixer();

    if (gb::GameObject* h = hand2.get()) {
        h->set_active(true);
        kitchen::show_picture(*h, true);
    }
    // Added after the mixer has arrived, so the bowl cannot be dragged before there is a mixer to
    // take it; the test avoids a second drag script.
    if (gb::GameObject* b = bowl.get())
        if (!b->get<cupcake_Drag_MN>()) scene_moves::add_effect<cupcake_Drag_MN>(*b);
}

void cupcake_mixing_controler::Next() {
    menu_click(world());
    world().scenes().load(scene::cupcake_cup_selection);
}
