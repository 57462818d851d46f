/*
 * One script serves both door pictures and tells them apart by object name. Each press does its
 * door's step, then stops that picture from taking touches, so the step is not repeated.
 */
#include "kitchen/finish/close_door_MN.h"

#include "kitchen/finish/cup_MN.h"
#include "kitchen/finish/door_moves.h"
#include "kitchen/finish/finish_moves.h"
#include "kitchen/prep/step_grammar.h"

void close_door_MN::on_pointer_pressed(const gb::PointerEvent&) {
    gb::GameObject& self = game_object();
    if (self.name() == kClosed) {
        // The handles are matched by position, so their order matters.
        door::open_for_tin({hand1, hand2, hand3, close_door, open_door, cup, CupPositon, ovenBtn});
        kitchen::set_touchable(self, false);
        finish::play(put_tray_in_oven_sound);
    } else if (self.name() == kOpen) {
        door::close_over_tin({hand1, hand2, hand3, close_door, open_door, cup, CupPositon, ovenBtn});
        kitchen::set_touchable(self, false);
        finish::play(onTheOven_sound);
    }
}
