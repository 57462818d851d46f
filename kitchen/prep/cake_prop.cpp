/*
 * Gives the cake props their shared answers: whether the script's prop is its own, the hand
 * picture, the touch sound and the bowl drop.
 */
#include "kitchen/prep/cake_prop.h"

#include "kitchen/prep/step_grammar.h"
#include "menus/menu_click.h"

namespace kitchen {

bool CakeProp::own() const {
    return is_own_prop(*this, thisGameObject);
}

void CakeProp::show_hand(bool shown) {
    if (cake_Controler_MN* c = controller())
        if (gb::GameObject* h = c->hand.get()) show_picture(*h, shown);
}

void CakeProp::touch_sound() const {
    menu_click(world());
}

bool CakeProp::take_drop_on_bowl(const gb::GameObject& other) {
    // A refused overlap leaves step_taken_ unset, so a later drop still counts.
    if (step_taken_ || other.name() != kBowl || !own()) return false;
    step_taken_ = true;
    return true;
}

}  // namespace kitchen
