/*
 * Plays the counter's pours and the mixer's arrival as timed coroutines. A pour starts particles
 * and a sound, grows the contents of the bowl, then stops both and moves the emptied prop out of
 * view. Milk and sugar guard themselves and offer the next prop; flour and the mixer leave that to
 * the caller.
 */
#include "kitchen/prep/mixing_counter.h"

#include "kitchen/prep/cake_steps.h"
#include "kitchen/prep/step_grammar.h"
#include "platform/engine/world.h"

namespace kitchen {

gb::Task MixingCounter::pour_milk(gb::World& w, MilkPour how) {
    // The phase is tested first, so a refused request does not use up the single pour. Only cheak
    // true with touch_cheak false refuses it.
    if (!pour_phase_open() || !first_time(milk_poured_)) co_return;
    rotate_local(Milk, kPourAngle, 0.1);
    co_await gb::wait(0.2);

    play_particles(milk_particles);
    if (how.carton_leaves_touch)
        if (gb::GameObject* m = Milk.get()) set_touchable(*m, false);
    play_named_sound(w, kMilkSound);
    show_picture(rotation_icon, false);
    co_await gb::wait(1.0);

    grow(milk_in_bowl, 1, 2.0);
    stop_particles(milk_particles);
    // The milk takes 2 seconds to rise, so a shorter settle time sends the carton away before the
    // bowl is full.
    co_await gb::wait(how.settle_seconds);

    stop_named_sound(w, kMilkSound);
    if (how.ends_tilt) cheak = false;
    show_picture(Milk_powder, false);
    move_local(Milk, {kOutOfView, 0, 0}, 1.0);
    rotate_local(Milk, 0, 0.1);
    make_available(butter);
    touch_cheak = false;
    play_sound(butter_holder);
}

gb::Task MixingCounter::pour_sugar(gb::World& w, bool PourFlags::*clear_after) {
    if (!pour_phase_open() || !first_time(sugar_poured_)) co_return;
    rotate_local(suger, kPourAngle, 0.1);
    play_particles(sugerParticles);
    play_named_sound(w, kSugarSound);
    show_picture(Milk_powder, true);
    show_picture(rotation_icon, false);
    // Growth lasts 6 seconds but the wait is 2, so the sugar goes on rising after the jar leaves.
    grow(suger_in_bowl, 1, 6.0);
    co_await gb::wait(2.0);

    stop_particles(sugerParticles);
    stop_named_sound(w, kSugarSound);
    move_local(suger, {kOutOfView, 0, 0}, 1.0);
    rotate_local(suger, 0, 0.1);
    make_available(flour_spone);
    // The caller picks the flag by member pointer; a refused pour returns earlier and leaves it as
    // it was.
    this->*clear_after = false;
    play_sound(suger);
}

gb::Task MixingCounter::pour_flour(gb::World& w, double spoon_seconds, double fill_seconds) {
    play_particles(flour_particle);
    grow(spone_suger, 0.5f, spoon_seconds);
    play_named_sound(w, kSugarSound);
    co_await gb::wait(1.0);

    show_picture(flour_in_bowl, true);
    grow(flour_in_bowl, 1, fill_seconds);
    co_await gb::wait(1.0);

    stop_particles(flour_particle);
    stop_named_sound(w, kSugarSound);
    move_local(flour, {kOutOfView, 0, 0}, 0.5);
    // As long as the move above, so an awaiting caller continues when the flour has gone.
    co_await gb::wait(0.5);
}

gb::Task MixingCounter::bring_mixer() {
    move_local(belander, kMixerArrival, 1.0).ease(gb::Ease::InOutBounce);
    co_await gb::wait(1.0);
}

}  // namespace kitchen
