/*
 * Lets the child try paper cup designs and move on. Cup_selection repaints the cups, keeps the
 * index in the static cup_val, where the filling and creaming controllers read it, restarts the
 * mold's animation and shows the next button. Next then loads the filling scene.
 */
#include "kitchen/finish/cupcake_cup_selection_script.h"

#include "core/scene_names.h"
#include "kitchen/prep/cake_steps.h"
#include "menus/menu_click.h"
#include "platform/engine/animation.h"
#include "platform/engine/visuals.h"
#include "platform/engine/world.h"

void cupcake_cup_selection_script::on_start() {
    particle_set = false;
    // Hidden until a valid design is picked, so the button cannot lead on before a choice.
    kitchen::set_shown(next, false);
}

void cupcake_cup_selection_script::Cup_selection(int k) {
    // A design the scene has no picture for is no choice (bad button data).
    if (k < 0 || static_cast<size_t>(k) >= cups_sprite.size()) return;
    const std::string& picture = cups_sprite[static_cast<size_t>(k)].name;
    for (const auto& cup : cups)
        if (gb::GameObject* c = cup.get()) {
            for (auto* s : c->get_all<gb::Sprite>()) s->picture = picture;
            for (auto* i : c->get_all<gb::UiImage>()) i->picture = picture;
        }
    cup_val = k;
    if (gb::GameObject* m = mold.get())
        if (auto* a = m->get<gb::Animation>()) {
            a->set_enabled(true);
            a->play(a->default_state, true);
        }
    // Particles and win sound answer the first valid choice only; changing the design afterwards
    // repaints the cups without them.
    if (!particle_set) {
        particle_set = true;
        kitchen::play_particles(level_complete_particle);
        kitchen::play_sound(win_sound);
    }
    kitchen::set_shown(next, true);
}

void cupcake_cup_selection_script::Next() {
    menu_click(world());
    world().scenes().load(scene::cupcake_filling);
}
