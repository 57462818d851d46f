/*
 * Lets the fruit fall into the bowl and then passes the screen on to the mixer. The overlap hides
 * the plate's hand, puts the fruit under the bowl and starts fall_in(), which waits for the
 * animation before it changes the rest of the screen.
 */
#include "kitchen/prep/fruit_adding_MN.h"

#include "kitchen/prep/FuriteSelection.h"
#include "kitchen/prep/cake_steps.h"
#include "kitchen/prep/ingirident_animation_MN.h"
#include "kitchen/prep/step_grammar.h"
#include "platform/engine/tween.h"

void fruit_adding_MN::on_overlap_begin(gb::GameObject& other, gb::AreaKind) {
    if (!take_drop_on_bowl(other)) return;
    cake_Controler_MN* c = controller();
    if (!c) return;
    if (gb::GameObject* h = c->hand_palte.get()) {
        kitchen::show_picture(*h, false);
        h->set_active(false);
    }
    if (gb::GameObject* b = c->bowl.get()) game_object().set_parent(b);
    kitchen::stop_pulse(game_object());
    kitchen::enable_animation(thisGameObject);
    start_sequence(fall_in());
}

gb::Task fruit_adding_MN::fall_in() {
    co_await gb::wait(kFallSeconds);
    // The pointer from the overlap is not carried across the wait; the controller is fetched and
    // checked again.
    cake_Controler_MN* c = controller();
    if (!c) co_return;
    if (gb::GameObject* f = c->fruite_in_bowl.get()) kitchen::show_picture(*f, true);
    if (gb::GameObject* plate = c->fruitPlate.get()) plate->set_position(kPlateOutOfView);
    c->start_sequence("After_Fruite");
    // From here on, letting go of the bowl shows the hand again.
    ingirident_animation_MN::hand_cheak = true;
    if (FuriteSelection* panel = FuriteSelection::inst.get()) panel->Fruite_funcion();
    if (gb::GameObject* p = c->panle_furit.get()) {
        kitchen::enable_animation(c->panle_furit);
        gb::tween::move_local(*p, kPanelAway, 0.2);
    }
    kitchen::set_shown(c->FuritePanle, false);
}
