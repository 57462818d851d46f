/*
 * Paints the cups in the chosen design and runs the loading of the spoon around count, the index
 * of the arrow due next. Arrow_touched accepts just that arrow, grows the fill image and arms the
 * next one, or opens the cup areas after the last. MouseUp_func returns everything to an empty
 * spoon; on_start ends with it, so the scene begins in the same state as after a release.
 */
#include "kitchen/finish/cupcake_cupFilling_controler.h"

#include "kitchen/finish/cupcake_cup_selection_script.h"
#include "kitchen/prep/step_grammar.h"
#include "platform/engine/visuals.h"
#include "platform/engine/world.h"

void cupcake_cupFilling_controler::describe(gb::Describe<cupcake_cupFilling_controler>& d) {
    using C = cupcake_cupFilling_controler;
    d.field("arrow_array", &C::arrow_array)
        .field("fillimage", &C::fillimage)
        .field("c1", &C::c1).field("c2", &C::c2).field("c3", &C::c3).field("c4", &C::c4)
        .field("m1", &C::m1).field("m2", &C::m2).field("m3", &C::m3).field("m4", &C::m4)
        .field("hand", &C::hand)
        .field("cups", &C::cups)
        .field("cups_sprites", &C::cups_sprites)
        .field("loading", &C::loading)
        .field("spoon", &C::spoon)
        .method("MouseUp_func", &C::MouseUp_func)
        .method("OnCupCollider_func", &C::OnCupCollider_func)
        .method("OffCupCollider_func", &C::OffCupCollider_func);
}

void cupcake_cupFilling_controler::on_created() {
    // A second controller destroys its own object and leaves instance with the first. Its
    // on_destroyed then clears nothing, because instance does not point to it.
    if (cupcake_cupFilling_controler* live = instance.get(); live && live != this) {
        world().destroy(game_object());
        return;
    }
    instance = gb::Ref<cupcake_cupFilling_controler>(
        std::static_pointer_cast<cupcake_cupFilling_controler>(shared_from_this()));
}

void cupcake_cupFilling_controler::on_start() {
    count = 0;
    const int design = cupcake_cup_selection_script::cup_val;
    // A design outside the list leaves the cups with the pictures they have in the scene.
    if (design >= 0 && static_cast<size_t>(design) < cups_sprites.size()) {
        const std::string& picture = cups_sprites[static_cast<size_t>(design)].name;
        for (const auto& cup : cups)
            if (gb::GameObject* c = cup.get()) {
                // A cup may carry several pictures of either kind, so all of them are changed.
                for (auto* s : c->get_all<gb::Sprite>()) s->picture = picture;
                for (auto* i : c->get_all<gb::UiImage>()) i->picture = picture;
            }
    }
    MouseUp_func();
}

void cupcake_cupFilling_controler::on_destroyed() {
    if (instance.get() == this) instance.reset();
}

// The range check lets MouseUp_func ask for arrow 0 even when the list is empty.
void cupcake_cupFilling_controler::enable_arrow(size_t i, bool on) {
    if (i >= arrow_array.size()) return;
    if (gb::GameObject* a = arrow_array[i].get()) kitchen::set_touchable(*a, on);
}

void cupcake_cupFilling_controler::set_cup_areas(bool on) {
    for (auto* m : {&m1, &m2, &m3, &m4})
        if (gb::GameObject* o = m->get()) kitchen::set_touchable(*o, on);
}

void cupcake_cupFilling_controler::MouseUp_func() {
    for (const auto& arrow : arrow_array)
        if (gb::GameObject* a = arrow.get()) {
            // All arrows go off before the first goes on, so a row broken off halfway does not
            // leave a later arrow touchable.
            kitchen::show_picture(*a, false);
            kitchen::set_touchable(*a, false);
        }
    enable_arrow(0, true);
    fillval = 0;
    if (gb::GameObject* f = fillimage.get()) f->set_scale({0, 0, 1});
    count = 0;
    set_cup_areas(false);
    if (gb::GameObject* h = hand.get()) kitchen::show_picture(*h, false);
}

void cupcake_cupFilling_controler::OnCupCollider_func() {
    set_cup_areas(true);
}

void cupcake_cupFilling_controler::OffCupCollider_func() {
    set_cup_areas(false);
}

// With seven arrows, the third touch finds count at 2, raises fillval from 0.28 to 0.42 and arms
// arrow_array[3]. The seventh brings fillval to about 0.98 and count to 7, which opens the cup
// areas.
bool cupcake_cupFilling_controler::Arrow_touched(const gb::GameObject& arrow) {
    // After the last arrow count equals the size of the list, so further touches are refused here
    // until MouseUp_func sets it back to 0.
    if (count < 0 || static_cast<size_t>(count) >= arrow_array.size()) return false;
    gb::GameObject* due = arrow_array[static_cast<size_t>(count)].get();
    if (due != &arrow) return false;  // out of order: only the due arrow's area is on anyway
    fillval += kLoadPerArrow;
    kitchen::show_picture(*due, true);
    kitchen::set_touchable(*due, false);
    if (gb::GameObject* f = fillimage.get()) f->set_scale({fillval, fillval, 1});
    ++count;
    if (static_cast<size_t>(count) < arrow_array.size()) {
        enable_arrow(static_cast<size_t>(count), true);
    } else {
        OnCupCollider_func();
        if (gb::GameObject* h = hand.get()) kitchen::show_picture(*h, true);
    }
    return true;
}
