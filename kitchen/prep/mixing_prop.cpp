/*
 * Holds the behaviour that the props of the cake and cupcake screens share, written once as
 * templates over the controller. An overlap goes through take_drop_on_bowl(), which accepts one
 * drop for each prop. A pourable then parks beside the bowl and waits for a tilt or a press, the
 * butter slides in and offers the egg, and the flour spoon tips and starts the controller's pour.
 * Pourables and controller coordinate through the controller's cheak and touch_cheak flags.
 */
#include "kitchen/prep/mixing_prop.h"

#include "kitchen/prep/cake_Controler_MN.h"
#include "kitchen/prep/cake_steps.h"
#include "kitchen/prep/cupcake_mixing_controler.h"
#include "kitchen/prep/cupcake_prop.h"
#include "kitchen/prep/step_grammar.h"
#include "menus/menu_click.h"
#include "platform/engine/tween.h"
#include "platform/engine/world.h"

namespace kitchen {

// The cake screen's tilt controller is the cake's own; the cupcakes' is theirs.
template <>
void MixingProp<cake_Controler_MN>::remove_prop_tilt(gb::GameObject& prop) {
    remove_tilt(prop);
}
template <>
void MixingProp<cake_Controler_MN>::enable_prop_tilt(gb::GameObject& prop) {
    enable_tilt(prop);
}
template <>
void MixingProp<cupcake_mixing_controler>::remove_prop_tilt(gb::GameObject& prop) {
    remove_cupcake_tilt(prop);
}
template <>
void MixingProp<cupcake_mixing_controler>::enable_prop_tilt(gb::GameObject& prop) {
    enable_cupcake_tilt(prop);
}

template <class Controller>
bool MixingProp<Controller>::own() const {
    return is_own_prop(*this, thisGameObject);
}

template <class Controller>
void MixingProp<Controller>::show_hand(bool shown) {
    if (Controller* c = controller())
        if (gb::GameObject* h = c->hand.get()) show_picture(*h, shown);
}

template <class Controller>
void MixingProp<Controller>::touch_sound() const {
    menu_click(this->world());
}

template <class Controller>
void MixingProp<Controller>::on_pointer_pressed(const gb::PointerEvent&) {
    touch_sound();
    if (own()) show_hand(true);
}

template <class Controller>
void MixingProp<Controller>::on_pointer_released(const gb::PointerEvent&) {
    if (own()) show_hand(false);
}

template <class Controller>
bool MixingProp<Controller>::take_drop_on_bowl(const gb::GameObject& other) {
    // The flag is set after these tests, so touching something other than the bowl does not use up
    // the step.
    if (step_taken_ || other.name() != kBowl || !own()) return false;
    step_taken_ = true;
    return true;
}

template <class Controller>
void MixingProp<Controller>::settle_in_mixer(const gb::Ref<gb::GameObject>& holder, float scale) {
    Controller* c = controller();
    if (c) set_shown(c->hand, false);
    // Here the script sits on the bowl, so its own object is what gets shrunk, attached and
    // locked.
    gb::GameObject& bowl = game_object();
    // Only x and y are scaled: the cake screen's 0.5 gives {0.5, 0.5, 1}.
    bowl.set_scale({scale, scale, 1});
    if (gb::GameObject* h = holder.get()) bowl.set_parent(h);
    remove_drag_script(bowl);
    set_touchable(bowl, false);
    if (c) set_shown(c->hand2, false);
}

template <class Controller>
void MixingProp<Controller>::show_mixed() {
    if (Controller* c = controller()) {
        play_particles(c->level_complete);
        set_shown(c->Next_btn, true);
    }
}

template <class Controller>
bool MixingPourable<Controller>::may_pour() const {
    const Controller* c = this->controller();
    // touch_cheak belongs to the controller and is seen by every pourable on the screen;
    // step_taken() limits the pour to a prop that has itself been dropped on the bowl.
    return c && c->touch_cheak && this->step_taken();
}

template <class Controller>
void MixingPourable<Controller>::on_pointer_pressed(const gb::PointerEvent&) {
    this->touch_sound();
    Controller* c = this->controller();
    if (!c) return;
    // Before the drop, or while touch_cheak is clear, a press only shows the hand as for an
    // ordinary prop.
    if (!may_pour()) {
        if (this->own()) this->show_hand(true);
        return;
    }
    // Ends the tilt phase that the drop opened: with cheak false, pour_phase_open() is true
    // whatever touch_cheak holds.
    c->cheak = false;
    c->start_sequence(pour_);
}

template <class Controller>
void MixingPourable<Controller>::on_pointer_released(const gb::PointerEvent&) {
    // Mirrors the press: while the prop may pour, the hand is left alone.
    if (this->controller() && !may_pour() && this->own()) this->show_hand(false);
}

template <class Controller>
void MixingPourable<Controller>::on_overlap_begin(gb::GameObject& other, gb::AreaKind) {
    if (!this->take_drop_on_bowl(other)) return;
    Controller* c = this->controller();
    if (!c) return;
    if (gb::GameObject* icon = c->rotation_icon.get()) show_picture(*icon, true);
    // While touch_cheak is false this closes pour_phase_open(), so a milk or sugar pour asked for
    // now returns at once. It opens again when touch_cheak is set or cheak is cleared.
    c->cheak = true;
    this->show_hand(false);
    gb::GameObject& prop = this->game_object();
    stop_pulse(prop);
    gb::tween::move_local(prop, park_, kParkSeconds);
    // The finger may still hold the prop here. A drag script puts its prop back on release, which
    // would undo the parking, so it has to go now.
    remove_drag_script(prop);
    this->enable_prop_tilt(prop);
}

template <class Controller>
void MixingButter<Controller>::on_overlap_begin(gb::GameObject& other, gb::AreaKind) {
    if (!this->take_drop_on_bowl(other)) return;
    this->show_hand(false);
    if (Controller* c = this->controller())
        if (gb::GameObject* dish = c->butter_holder.get())
            if (gb::GameObject* b = c->bowl.get()) dish->set_parent(b);
    gb::GameObject& prop = this->game_object();
    remove_drag_script(prop);
    set_touchable(prop, false);
    stop_pulse(prop);
    this->start_sequence(slide_in());
}

template <class Controller>
gb::Task MixingButter<Controller>::slide_in() {
    co_await gb::wait(0.2);
    enable_animation(this->thisGameObject);
    co_await gb::wait(1.0);
    // No wait separates this from the move below, so the butter in the bowl appears in the same
    // step in which the loose piece leaves, 1.2 seconds after the drop.
    if (gb::GameObject* b = butter_in_bowl.get()) show_picture(*b, true);
    if (gb::GameObject* e = egg1.get()) make_available(*e);
    this->game_object().set_world_position(out_of_view_);
    if (Controller* c = this->controller()) play_sound(c->eggs_holder);
}

template <class Controller>
void MixingFlourSpoon<Controller>::on_overlap_begin(gb::GameObject& other, gb::AreaKind) {
    if (!this->take_drop_on_bowl(other)) return;
    // Which tilt component goes depends on the controller, through the specialisations at the top.
    if (gb::GameObject* jar = suger.get()) this->remove_prop_tilt(*jar);
    this->show_hand(false);
    gb::GameObject& spoon = this->game_object();
    stop_pulse(spoon);
    gb::tween::move_local(spoon, beside_bowl_, 0.2);
    set_touchable(spoon, false);
    remove_drag_script(spoon);
    gb::tween::rotate_local(spoon, kTipAngle, 1.0);
    // The pour is asked for by name, so each controller used with this template has to offer a
    // sequence called Adding_flour. It starts while the spoon is still turning.
    if (Controller* c = this->controller()) c->start_sequence("Adding_flour");
}

// The member bodies stand in this .cpp, so a further controller type needs its own lines here or
// its users fail to link. The tilt specialisations have to stay above these lines, since a
// specialisation must be declared before the code that would instantiate it.
template class MixingProp<cake_Controler_MN>;
template class MixingProp<cupcake_mixing_controler>;
template class MixingPourable<cake_Controler_MN>;
template class MixingPourable<cupcake_mixing_controler>;
template class MixingButter<cake_Controler_MN>;
template class MixingButter<cupcake_mixing_controler>;
template class MixingFlourSpoon<cake_Controler_MN>;
template class MixingFlourSpoon<cupcake_mixing_controler>;

}  // namespace kitchen
