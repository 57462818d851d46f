/*
 * Holds the small moves that the mixing scripts string together: each looks up a component on an
 * object and acts on it only if it is there. The overloads taking a wired reference resolve it at
 * the moment of the call and then mostly forward to the plain-object form, so sequences can call
 * them after a wait without checking that the object still exists.
 */
#include "kitchen/prep/cake_steps.h"

#include "core/named_objects.h"
#include "kitchen/prep/Drag_MN.h"
#include "kitchen/prep/Spaceship.h"
#include "kitchen/prep/drag_grip.h"
#include "kitchen/prep/step_grammar.h"
#include "menus/scene_moves.h"
#include "platform/engine/animation.h"
#include "platform/engine/area.h"
#include "platform/engine/button.h"
#include "platform/engine/particles.h"
#include "platform/engine/sound.h"
#include "platform/engine/tween.h"
#include "platform/engine/visuals.h"
#include "platform/engine/world.h"

namespace kitchen {

void play_sound(const gb::Ref<gb::GameObject>& obj) {
    if (gb::GameObject* o = obj.get())
        if (auto* s = o->get<gb::SoundSource>()) s->play();
}

void stop_sound(const gb::Ref<gb::GameObject>& obj) {
    if (gb::GameObject* o = obj.get())
        if (auto* s = o->get<gb::SoundSource>()) s->stop();
}

void play_named_sound(const gb::World& world, std::string_view name) {
    if (auto* s = named_component<gb::SoundSource>(world, name)) s->play();
}

void stop_named_sound(const gb::World& world, std::string_view name) {
    if (auto* s = named_component<gb::SoundSource>(world, name)) s->stop();
}

void play_particles(const gb::Ref<gb::GameObject>& obj) {
    if (gb::GameObject* o = obj.get())
        if (auto* p = o->get<gb::ParticleEmitter>()) p->play();
}

void stop_particles(const gb::Ref<gb::GameObject>& obj) {
    if (gb::GameObject* o = obj.get())
        if (auto* p = o->get<gb::ParticleEmitter>()) p->stop();
}

// Looks for the base class DragScript, so cookies_Drag_MN is removed as well as the cake's own
// drag script.
void remove_drag_script(gb::GameObject& prop) {
    for (auto* d : prop.get_all<DragScript>()) prop.remove_component(*d);
}

void add_cake_drag_script(gb::GameObject& prop) {
    // The test keeps repeated calls from stacking a second Drag_MN on the prop.
    if (!prop.get<Drag_MN>()) scene_moves::add_effect<Drag_MN>(prop);
}

bool has_drag_script(const gb::GameObject& prop) {
    return prop.get<DragScript>() != nullptr;
}

void remove_tilt(gb::GameObject& prop) {
    for (auto* t : prop.get_all<Spaceship>()) prop.remove_component(*t);
}

// Only switches on controllers that are still attached; after remove_tilt there is nothing left to
// enable.
void enable_tilt(gb::GameObject& prop) {
    for (auto* t : prop.get_all<Spaceship>()) t->set_enabled(true);
}

void add_kinematic_body(gb::GameObject& obj) {
    // An existing body is reused, turned kinematic and enabled again, so a call on an object that
    // already has one adds no second body.
    if (auto* b = obj.get<gb::Body>()) {
        b->type = gb::BodyType::Kinematic;
        b->set_enabled(true);
        return;
    }
    obj.add<gb::Body>().type = gb::BodyType::Kinematic;
}

void remove_body(gb::GameObject& obj) {
    for (auto* b : obj.get_all<gb::Body>()) obj.remove_component(*b);
}

bool has_body(const gb::GameObject& obj) {
    return obj.get<gb::Body>() != nullptr;
}

void set_tappable(gb::GameObject& obj, bool on) {
    // Touch areas and buttons are separate inputs, so both must change together; otherwise a plate
    // could refuse a drag and still answer a tap.
    set_touchable(obj, on);
    for (auto* b : obj.get_all<gb::Button>()) b->interactable = on;
}

void stop_tweens(gb::GameObject& obj) {
    if (auto* tweens = obj.world().system<gb::TweenSystem>()) tweens->stop(obj);
}

// Changes only the enabled flag and chooses no state; use play_state when the animation must start
// from a given one.
void enable_animation(const gb::Ref<gb::GameObject>& obj, bool on) {
    if (gb::GameObject* o = obj.get())
        if (auto* a = o->get<gb::Animation>()) a->set_enabled(on);
}

void play_state(gb::GameObject& obj, std::string_view state) {
    if (auto* a = obj.get<gb::Animation>()) {
        // Enabled first, since the sequences here also switch animations off and a disabled one
        // may be asked to play.
        a->set_enabled(true);
        a->play(state, true);
    }
}

void set_shown(const gb::Ref<gb::GameObject>& obj, bool shown) {
    if (gb::GameObject* o = obj.get()) o->set_active(shown);
}

void show_picture(const gb::Ref<gb::GameObject>& obj, bool shown) {
    if (gb::GameObject* o = obj.get()) show_picture(*o, shown);
}

void set_picture(const gb::Ref<gb::GameObject>& obj, const std::string& picture) {
    gb::GameObject* o = obj.get();
    // An empty name means no change: the object keeps the picture it shows.
    if (!o || picture.empty()) return;
    for (auto* s : o->get_all<gb::Sprite>()) s->picture = picture;
    for (auto* i : o->get_all<gb::UiImage>()) i->picture = picture;
}

void set_tappable(const gb::Ref<gb::GameObject>& obj, bool on) {
    if (gb::GameObject* o = obj.get()) set_tappable(*o, on);
}

void make_available(const gb::Ref<gb::GameObject>& obj) {
    if (gb::GameObject* o = obj.get()) make_available(*o);
}

// Returns the tween so that the caller can go on working with it; without an object the result is
// an empty tween.
gb::Tween move_local(const gb::Ref<gb::GameObject>& obj, gb::Vec3 to, double seconds) {
    if (gb::GameObject* o = obj.get()) return gb::tween::move_local(*o, to, seconds);
    return {};
}

gb::Tween rotate_local(const gb::Ref<gb::GameObject>& obj, float degrees, double seconds) {
    if (gb::GameObject* o = obj.get()) return gb::tween::rotate_local(*o, degrees, seconds);
    return {};
}

// The same factor goes to both x and y, so the shape keeps its proportions only if it started with
// equal scales.
gb::Tween grow(const gb::Ref<gb::GameObject>& obj, float to, double seconds) {
    if (gb::GameObject* o = obj.get()) return gb::tween::scale(*o, gb::Vec2{to, to}, seconds);
    return {};
}

}  // namespace kitchen
