/*
 * Handles a tap on a star, either a resting one or the one flying across. Both presses record
 * where the star is, take it out of view and start two sequences side by side: one flies a
 * sparkling copy to the bar, the other counts the star as the copy arrives. The count lives in the
 * static counter, and a full bar sets it back to -1. After a flying star the flight is started
 * again as a last step.
 */
#include "orders/star_gotopos.h"

#include "orders/flying_star.h"
#include "platform/engine/button.h"
#include "platform/engine/particles.h"
#include "platform/engine/sound.h"
#include "platform/engine/tween.h"
#include "platform/engine/world.h"

namespace {
void set_button(gb::GameObject* o, bool on) {
    if (!o) return;
    if (auto* b = o->get<gb::Button>()) b->interactable = on;
}
}  // namespace

void star_gotopos::on_start() {
    pos = game_object().world_position();
}

void star_gotopos::set_star_buttons(bool on) {
    for (const auto& s : star) set_button(s.get(), on);
}

void star_gotopos::play_named(const char* name) {
    if (gb::GameObject* o = world().find(name))
        if (auto* s = o->get<gb::SoundSource>(); s && !s->is_playing()) s->play();  // the tap may have started it
}

void star_gotopos::star_press() {
    // busy_ holds until count_step has counted, so a second tap during the flight does not count
    // twice.
    if (busy_) return;
    busy_ = true;
    // Hidden stars are moved to their hiding place after they start.
    pos = game_object().world_position();
    set_star_buttons(false);
    play_named(kPressSound);
    set_button(&game_object(), false);
    game_object().set_scale({0, 0, 0});
    start_sequence(fly_copy());
    start_sequence(count_step());
}

void star_gotopos::flyingstar_press() {
    if (busy_) return;
    busy_ = true;
    play_named(kPressSound);
    // Read before the star is moved offscreen below, because the copy starts from pos.
    pos = game_object().world_position();
    // The flight and its tweens are stopped first, or they would go on moving the star against the
    // jump offscreen.
    if (auto* f = game_object().get<flying_star>()) f->stop();
    gb::tween::stop(game_object());
    gb::tween::move_local_x(game_object(), kOffscreenX, 0.01);
    // Tells count_step to put the flying star back and restart it; star_press leaves this unset.
    chk = true;
    start_sequence(fly_copy());
    start_sequence(count_step());
}

gb::Task star_gotopos::fly_copy() {
    gb::GameObject* original = flyingstar.get();
    // Without a star to copy there is no flight, yet the tap still counts, since count_step runs
    // on its own.
    if (!original) co_return;
    gb::GameObject& copy = world().instantiate(*original, pos, game_object().parent());
    copy.set_world_position(pos);
    copy.set_scale({kCopyScale, kCopyScale, kCopyScale});
    copy.set_active(true);
    if (gb::GameObject* bar = posx.get()) gb::tween::move(copy, bar->world_position(), kFlySeconds);
    if (auto* p = copy.get_in_children<gb::ParticleEmitter>(true)) p->play();
    const gb::Ref<gb::GameObject> copy_ref = copy.ref();
    co_await gb::wait(kSparkleSeconds);
    // The copy may have been destroyed during the wait, so it is looked up again through its
    // handle.
    if (gb::GameObject* c = copy_ref.get()) {
        if (auto* p = c->get_in_children<gb::ParticleEmitter>(true)) p->stop();
        world().destroy_after(*c, 1.0);  // its last sparkles fade first
    }
}

gb::Task star_gotopos::count_step() {
    // Waits as long as the copy flies, so the bar's star grows when the copy gets there.
    co_await gb::wait(kFlySeconds);
    ++counter;
    if (counter >= 0 && static_cast<size_t>(counter) < stars.size())
        if (gb::GameObject* s = stars[static_cast<size_t>(counter)].get()) gb::tween::scale(*s, 1.0f, 0.2);
    if (counter >= kLastBarStar) {
        set_star_buttons(false);
        if (gb::GameObject* bar = world().find(kBar)) set_button(bar, false);
        play_named(kFullSound);
        if (static_cast<size_t>(kLastBarStar) < stars.size())
            if (gb::GameObject* s = stars[kLastBarStar].get()) gb::tween::scale(*s, 1.0f, 0.2);
        // The next star raises this to 0, the first entry of stars.
        counter = -1;
    }
    set_star_buttons(true);
    busy_ = false;
    if (chk) {
        chk = false;
        if (gb::GameObject* f = world().find_with_tag(kFlyingTag)) {
            gb::tween::stop(*f);
            gb::Vec3 p = f->position();
            f->set_position({kOffscreenX, p.y, p.z});
            f->set_scale({kCopyScale, kCopyScale, kCopyScale});
        }
        start_sequence(restart_flight());
    }
}

// Looks the star up by tag again after the pause, as it may be gone by then.
gb::Task star_gotopos::restart_flight() {
    co_await gb::wait(kRestartFlight);
    if (gb::GameObject* f = world().find_with_tag(kFlyingTag))
        if (auto* fly = f->get<flying_star>()) fly->fly();
}
