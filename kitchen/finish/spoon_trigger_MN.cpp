/*
 * Fills four cups from overlap events: touching an arrow may load the spoon through
 * cupcake_cupFilling_controler, and touching a cup with a loaded spoon runs deliver, which raises
 * that cup's counter and scales up its batter. on_frame watches the counters and shows the next
 * button once all four cups are full. The spoon's load is asked of the controller, so without its
 * instance a new overlap does nothing.
 */
#include "kitchen/finish/spoon_trigger_MN.h"

#include "core/scene_names.h"
#include "kitchen/finish/cupcake_cupFilling_controler.h"
#include "kitchen/prep/cake_steps.h"
#include "kitchen/prep/step_grammar.h"
#include "menus/menu_click.h"
#include "platform/engine/mask.h"
#include "platform/engine/sound.h"
#include "platform/engine/world.h"

void spoon_trigger_MN::describe(gb::Describe<spoon_trigger_MN>& d) {
    using S = spoon_trigger_MN;
    d.field("thisGameObject", &S::thisGameObject)
        .field("mixture", &S::mixture)
        .field("next", &S::next)
        .field("hit_particle", &S::hit_particle)
        .field("level_complete_particle", &S::level_complete_particle)
        .field("vo", &S::vo)
        .method("Next", &S::Next);
}

void spoon_trigger_MN::on_start() {
    cup1_triggr_cheak = cup2_triggr_cheak = cup3_triggr_cheak = cup4_triggr_cheak = 0;
    kitchen::set_shown(next, false);
}

// Compares with >= because deliver also counts spoonfuls brought to a full cup, so a counter can
// pass three.
bool spoon_trigger_MN::all_full() const {
    return cup1_triggr_cheak >= kSpoonfulsPerCup && cup2_triggr_cheak >= kSpoonfulsPerCup &&
           cup3_triggr_cheak >= kSpoonfulsPerCup && cup4_triggr_cheak >= kSpoonfulsPerCup;
}

// The hint hand is left to the loading and the reset: hiding it every frame
// would take it away as soon as a full spoon shows it.
void spoon_trigger_MN::on_frame() {
    // next_shown_ latches, so the button is switched on once and not on every later frame.
    if (!next_shown_ && all_full()) {
        next_shown_ = true;
        kitchen::set_shown(next, true);
    }
}

void spoon_trigger_MN::jelly(bool on) {
    if (gb::GameObject* m = mixture.get())
        if (auto* dist = m->get<gb::Distortion>()) dist->jelly.on = on;
}

void spoon_trigger_MN::on_overlap_begin(gb::GameObject& other, gb::AreaKind) {
    cupcake_cupFilling_controler* c = cupcake_cupFilling_controler::instance.get();
    if (!c || !kitchen::is_own_prop(*this, thisGameObject)) return;
    if (other.tag() == cupcake_cupFilling_controler::kArrowTag) {
        jelly(true);
        if (c->Arrow_touched(other)) {
            kitchen::play_sound(thisGameObject);
            // An accepted touch that leaves the spoon still unloaded keeps the jelly on until the
            // overlap ends.
            if (c->loaded()) jelly(false);
        }
        return;
    }
    // The position in this list is the cup index, so it must keep the order of the arrays in
    // deliver.
    static constexpr const char* kCups[] = {"m1", "m2", "m3", "m4"};
    for (int i = 0; i < 4; ++i)
        if (other.name() == kCups[i] && c->loaded()) deliver(i, other);
}

void spoon_trigger_MN::on_overlap_end(gb::GameObject&, gb::AreaKind) {
    jelly(false);
}

void spoon_trigger_MN::deliver(int cup, gb::GameObject& area) {
    cupcake_cupFilling_controler* c = cupcake_cupFilling_controler::instance.get();
    int* counters[] = {&cup1_triggr_cheak, &cup2_triggr_cheak, &cup3_triggr_cheak, &cup4_triggr_cheak};
    float* fills[] = {&cake1_val, &cake2_val, &cake3_val, &cake4_val};
    gb::Ref<gb::GameObject>* batters[] = {&c->c1, &c->c2, &c->c3, &c->c4};
    int& delivered = *counters[cup];
    ++delivered;
    if (delivered > kSpoonfulsPerCup) return;  // a full cup takes no more; the spoon keeps its load
    float& fill = *fills[cup];
    // The batter grows 0.33, 0.66, 0.99 over three spoonfuls, so a full cup ends just under scale
    // 1.
    fill += kPerSpoonful;
    if (gb::GameObject* b = batters[cup]->get()) b->set_scale({fill, fill, 1});
    c->MouseUp_func();
    // Tests for equality so that the celebration runs once per cup, on its third spoonful.
    if (delivered == kSpoonfulsPerCup) {
        if (gb::GameObject* p = hit_particle.get()) {
            p->set_world_position(area.world_position());
            kitchen::play_particles(hit_particle);
        }
        kitchen::play_particles(level_complete_particle);
        kitchen::play_sound(vo);
    }
}

void spoon_trigger_MN::Next() {
    menu_click(world());
    world().scenes().load(scene::cupcake_baking);
}
