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

void show_picture(const gb::Ref<gb::GameObject>& obj, bool shown) {
    if (gb::GameObject* o = obj.get()) kitchen::show_picture(*o, shown);
}

void make_available(const gb::Ref<gb::GameObject>& obj) {
    if (gb::GameObject* o = obj.get()) kitchen::make_available(*o);
}

void move_local(const gb::Ref<gb::GameObject>& obj, gb::Vec3 to, double seconds, gb::Ease ease = gb::Ease::Linear) {
    if (gb::GameObject* o = obj.get()) gb::tween::move_local(*o, to, seconds).ease(ease);
}

void rotate_local(const gb::Ref<gb::GameObject>& obj, float degrees, double seconds) {
    if (gb::GameObject* o = obj.get()) gb::tween::rotate_local(*o, degrees, seconds);
}

void grow(const gb::Ref<gb::GameObject>& obj, float to, double seconds) {
    if (gb::GameObject* o = obj.get()) gb::tween::scale(*o, gb::Vec2{to, to}, seconds);
}

}  // namespace

void cupcake_mixing_controler::describe(gb::Describe<cupcake_mixing_controler>& d) {
    using C = cupcake_mixing_controler;
    d.field("Milk", &C::Milk)
        .field("suger", &C::suger)
        .field("eggs_holder", &C::eggs_holder)
        .field("butter_holder", &C::butter_holder)
        .field("butter", &C::butter)
        .field("flour", &C::flour)
        .field("flour_spone", &C::flour_spone)
        .field("spone_suger", &C::spone_suger)
        .field("milk_in_bowl", &C::milk_in_bowl)
        .field("suger_in_bowl", &C::suger_in_bowl)
        .field("flour_in_bowl", &C::flour_in_bowl)
        .field("fruite_in_bowl", &C::fruite_in_bowl)
        .field("Milk_powder", &C::Milk_powder)
        .field("hand", &C::hand)
        .field("hand2", &C::hand2)
        .field("rotation_icon", &C::rotation_icon)
        .field("belander", &C::belander)
        .field("bowl", &C::bowl)
        .field("furite", &C::furite)
        .field("EGG2", &C::EGG2)
        .field("sugerParticles", &C::sugerParticles)
        .field("flour_particle", &C::flour_particle)
        .field("milk_particles", &C::milk_particles)
        .field("powder_particle", &C::powder_particle)
        .field("level_complete", &C::level_complete)
        .field("Next_btn", &C::Next_btn)
        .field("fruitPlate", &C::fruitPlate)
        .field("im", &C::im)
        .field("spone_inner", &C::spone_inner)
        .field("fruite_sprites", &C::fruite_sprites)
        .method("Adding_item", &C::Adding_item)
        .method("Adding_suger", &C::Adding_suger)
        .method("Adding_flour", &C::Adding_flour)
        .method("Adding_BakingPowder", &C::Adding_BakingPowder)
        .method("After_Fruite", &C::After_Fruite)
        .method("Next", &C::Next);
}

void cupcake_mixing_controler::on_created() {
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
    if (Instance.get() == this) Instance.reset();
}

gb::Task cupcake_mixing_controler::intro() {
    co_await gb::wait(kIntroDelay);
    if (auto* own = game_object().get<gb::SoundSource>()) own->play();
}

gb::Task cupcake_mixing_controler::Adding_item() {
    if (cheak && !touch_cheak) co_return;
    if (milk_poured_) co_return;  // the carton stays touchable: later taps pour nothing more
    milk_poured_ = true;
    rotate_local(Milk, kPourAngle, 0.1);
    co_await gb::wait(0.2);

    play_particles(milk_particles);
    kitchen::play_named_sound(world(), kMilkSound);
    show_picture(rotation_icon, false);
    co_await gb::wait(1.0);

    grow(milk_in_bowl, 1, 2.0);
    stop_particles(milk_particles);
    co_await gb::wait(2.0);

    kitchen::stop_named_sound(world(), kMilkSound);
    cheak = false;
    show_picture(Milk_powder, false);
    move_local(Milk, {kOutOfView, 0, 0}, 1.0);
    rotate_local(Milk, 0, 0.1);
    make_available(butter);
    touch_cheak = false;
    play_sound(butter_holder);
}

gb::Task cupcake_mixing_controler::Adding_suger() {
    if (cheak && !touch_cheak) co_return;
    if (sugar_poured_) co_return;
    sugar_poured_ = true;
    rotate_local(suger, kPourAngle, 0.1);
    play_particles(sugerParticles);
    kitchen::play_named_sound(world(), kSugarSound);
    show_picture(Milk_powder, true);
    show_picture(rotation_icon, false);
    grow(suger_in_bowl, 1, 6.0);
    co_await gb::wait(2.0);

    stop_particles(sugerParticles);
    kitchen::stop_named_sound(world(), kSugarSound);
    move_local(suger, {kOutOfView, 0, 0}, 1.0);
    rotate_local(suger, 0, 0.1);
    make_available(flour_spone);
    touch_cheak = false;
    play_sound(suger);
}

gb::Task cupcake_mixing_controler::Adding_flour() {
    if (flour_poured_) co_return;
    flour_poured_ = true;
    play_particles(flour_particle);
    grow(spone_suger, 0.5f, 4.0);
    kitchen::play_named_sound(world(), kSugarSound);
    co_await gb::wait(1.0);

    show_picture(flour_in_bowl, true);
    grow(flour_in_bowl, 1, 2.0);
    co_await gb::wait(1.0);

    stop_particles(flour_particle);
    kitchen::stop_named_sound(world(), kSugarSound);
    move_local(flour, {kOutOfView, 0, 0}, 0.5);
    co_await gb::wait(0.5);

    make_available(furite);
    cheak = false;
}

gb::Task cupcake_mixing_controler::Adding_BakingPowder() {
    if (cheak && !touch_cheak) co_return;
    if (powder_poured_) co_return;
    powder_poured_ = true;
    rotate_local(furite, kPourAngle, 0.1);
    play_particles(powder_particle);
    kitchen::play_named_sound(world(), kSugarSound);
    co_await gb::wait(1.0);

    show_picture(rotation_icon, false);
    grow(fruite_in_bowl, 1, 4.0);
    co_await gb::wait(2.0);

    stop_particles(powder_particle);
    kitchen::stop_named_sound(world(), kSugarSound);
    move_local(furite, {kOutOfView, 0, 0}, 1.0);
    rotate_local(furite, 0, 0.1);
    touch_cheak = false;
    start_sequence(After_Fruite());
}

gb::Task cupcake_mixing_controler::After_Fruite() {
    if (mixer_called_) co_return;
    mixer_called_ = true;
    move_local(belander, kMixerArrival, 1.0, gb::Ease::InOutBounce);
    co_await gb::wait(1.0);

    if (gb::GameObject* h = hand2.get()) {
        h->set_active(true);
        kitchen::show_picture(*h, true);
    }
    if (gb::GameObject* b = bowl.get())
        if (!b->get<cupcake_Drag_MN>()) scene_moves::add_effect<cupcake_Drag_MN>(*b);
}

void cupcake_mixing_controler::Next() {
    menu_click(world());
    world().scenes().load(scene::cupcake_cup_selection);
}
