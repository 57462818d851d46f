/*
 * Passes presses to the eaten cake, or drops them without one.
 */
#include "orders/falling_piece.h"

#include "orders/Eating_Scripts.h"

void falling_piece::on_pointer_pressed(const gb::PointerEvent& e) {
    if (Eating_Scripts* cake = eater.get()) cake->press_through(e);
}
