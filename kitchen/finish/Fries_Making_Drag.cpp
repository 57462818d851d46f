/*
 * Moves a door picture with the finger and turns a followed drag into that door's step, picked by
 * the object's name. The counters are class-wide, so a finished step stays finished across scene
 * loads until they are set back. The door moves themselves are shared code, which gets this
 * script's handles through parts().
 */
#include "kitchen/finish/Fries_Making_Drag.h"

#include "kitchen/finish/close_door_MN.h"
#include "kitchen/finish/cup_MN.h"
#include "kitchen/prep/step_grammar.h"

door::DoorParts Fries_Making_Drag::parts() const {
    return {hand1, hand2, hand3, close_door, open_door, cup, CupPositon, ovenBtn};
}

void Fries_Making_Drag::on_start() {
    if (cup_MN* tin = cup_MN::_inst.get())
        if (gb::GameObject* h = tin->hand4.get()) kitchen::hide_hint(*h);
    start_position_ = game_object().position();
}

void Fries_Making_Drag::on_pointer_pressed(const gb::PointerEvent& event) {
    gb::GameObject& self = game_object();
    grip_.grab(self, event);
    grip_.hold(self);
}

void Fries_Making_Drag::on_pointer_dragged(const gb::PointerEvent& event) {
    gb::GameObject& self = game_object();
    if (!grip_.follow(self, event)) return;
    if (self.name() == close_door_MN::kClosed) {
        if (door1_count == 0) {
            door::open_for_tin(parts());
            door1_count = 1;
        }
        // Also reached in the drag that has just opened the door, since the count is 1 by now.
        if (door1_count == 1) kitchen::set_touchable(self, false);
    } else if (self.name() == close_door_MN::kOpen && door2_count == 0) {
        // With the count at 1, dragging the open door no longer closes it.
        door::close_over_tin(parts());
        door2_count = 1;
    }
    // Opening or closing hides the picture that was dragged; its step ends there.
    if (active_and_enabled()) start_sequence(after_step());
}

gb::Task Fries_Making_Drag::after_step() {
    co_await gb::wait(kStepWait);
    ActionMoveEvent.raise();
}

void Fries_Making_Drag::on_pointer_released(const gb::PointerEvent&) {
    grip_.let_go(game_object());
}
