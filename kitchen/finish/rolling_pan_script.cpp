/*
 * Turns presses and overlaps of the pin into the rolling effect. Pressing straightens the pin and
 * shows the hint; touching the dough calls roll(true) and starts the sound; leaving the dough or
 * letting go calls roll(false), which also stops the sound. None of this happens unless own()
 * holds.
 */
#include "kitchen/finish/rolling_pan_script.h"

#include "kitchen/prep/cake_steps.h"
#include "kitchen/prep/step_grammar.h"
#include "menus/menu_click.h"
#include "platform/engine/animation.h"
#include "platform/engine/mask.h"
#include "platform/engine/sound.h"
#include "platform/engine/tween.h"

bool rolling_pan_script::own() const {
    return kitchen::is_own_prop(*this, thisGameObject);
}

// Compares names, not identity, so another object with the dough's name counts too.
bool rolling_pan_script::is_dough(const gb::GameObject& other) const {
    const gb::GameObject* dough = otherGameObject.get();
    return dough && other.name() == dough->name();
}

void rolling_pan_script::on_start() {
    if (gb::GameObject* h = hand.get()) {
        // Hidden before activation, so the hand does not flash up as it becomes active.
        kitchen::show_picture(*h, false);
        h->set_active(true);
    }
}

void rolling_pan_script::on_pointer_pressed(const gb::PointerEvent&) {
    menu_click(world());
    if (!own()) return;
    if (gb::GameObject* h = hand.get()) kitchen::show_picture(*h, true);
    gb::tween::rotate_local(game_object(), kHeldAngle, kTurnSeconds);
}

void rolling_pan_script::on_pointer_released(const gb::PointerEvent&) {
    if (!own()) return;
    if (gb::GameObject* h = hand.get()) kitchen::show_picture(*h, false);
    gb::tween::rotate_local(game_object(), kRestAngle, kTurnSeconds);
    roll(false);  // a pin let go springs back off the dough
}

void rolling_pan_script::on_overlap_begin(gb::GameObject& other, gb::AreaKind) {
    if (!own() || !is_dough(other)) return;
    if (gb::GameObject* h = hand.get()) kitchen::show_picture(*h, false);
    roll(true);
    kitchen::play_sound(thisGameObject);
}

void rolling_pan_script::on_overlap_end(gb::GameObject& other, gb::AreaKind) {
    if (!own() || !is_dough(other)) return;
    roll(false);
}

void rolling_pan_script::roll(bool on) {
    rolling_ = on;
    if (gb::GameObject* dough = otherGameObject.get()) {
        if (auto* a = dough->get<gb::Animation>()) a->set_enabled(on);
        if (auto* d = dough->get<gb::Distortion>()) d->wave.on = on;
    }
    if (gb::GameObject* m = mixture.get())
        if (auto* d = m->get<gb::Distortion>()) d->jelly.on = on;
    // The sound starts in on_overlap_begin() but stops here, so a release and the end of an
    // overlap both silence it.
    if (!on) kitchen::stop_sound(thisGameObject);
}
