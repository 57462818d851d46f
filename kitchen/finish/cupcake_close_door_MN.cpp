/*
 * Answers a press on either door picture, told apart by the object's name. The closed one opens
 * the oven through door::open_for_tin; the open one swaps the pictures back, enables the switch
 * and shows the tray's hand4 hint. Each then turns off its own touch, so it acts once until it is
 * made touchable again.
 */
#include "kitchen/finish/cupcake_close_door_MN.h"

#include "kitchen/finish/cupcake_MN.h"
#include "kitchen/finish/door_moves.h"
#include "kitchen/finish/finish_moves.h"
#include "kitchen/prep/step_grammar.h"

void cupcake_close_door_MN::on_pointer_pressed(const gb::PointerEvent&) {
    gb::GameObject& self = game_object();
    const door::DoorParts parts{hand1, hand2, hand3, close_door, open_door, cup, CupPositon, ovenBtn};
    if (self.name() == kClosed) {
        finish::play(tray_place);
        door::open_for_tin(parts);
        kitchen::set_touchable(self, false);
    } else if (self.name() == kOpen) {
        // The door only closes over the tray once it is in.
        const cupcake_MN* tray = cupcake_MN::_inst.get();
        // Only a tray that is still outside holds the door open; with no tray at all it closes.
        if (tray && !tray->in_oven()) return;
        finish::set_active(close_door, true);
        finish::set_active(open_door, false);
        finish::show_hint(hand2, false);
        finish::set_interactable(ovenBtn, true);
        if (tray) finish::show_hint(tray->hand4, true);
        kitchen::set_touchable(self, false);
        finish::play(ontheOven_sound);
    }
}
