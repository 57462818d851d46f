/*
 * Lets the tray be dragged to its spot in the oven, settles it there once and hands control back
 * to the oven controller by enabling its open door.
 */
#include "kitchen/finish/cookies_tray_script_MN.h"

#include "kitchen/finish/cookies_oven_controler_MN.h"
#include "kitchen/finish/finish_moves.h"
#include "kitchen/prep/cake_steps.h"
#include "kitchen/prep/step_grammar.h"
#include "menus/menu_click.h"
#include "platform/engine/button.h"

void cookies_tray_script_MN::on_start() {
    finish::show_hint(hand, false);
}

void cookies_tray_script_MN::on_pointer_pressed(const gb::PointerEvent&) {
    menu_click(world());
    finish::show_hint(hand, false);
}

void cookies_tray_script_MN::on_pointer_released(const gb::PointerEvent&) {
    // A tray let go outside the oven brings the hint back.
    if (!in_oven_) finish::show_hint(hand, true);
}

void cookies_tray_script_MN::on_overlap_begin(gb::GameObject& other, gb::AreaKind) {
    const gb::GameObject* spot = otherGameObject.get();
    if (in_oven_ || !spot || other.name() != spot->name()) return;
    cookies_oven_controler_MN* oven = cookies_oven_controler_MN::_inst.get();
    // Without a live oven nothing is marked, so a later overlap can still settle the tray.
    if (!oven) return;
    in_oven_ = true;
    gb::GameObject& t = game_object();
    // The parent changes before the position, so that kOnTheRack is applied under the new parent.
    if (gb::GameObject* p = oven->parent.get()) t.set_parent(p);
    finish::show_hint(hand, false);
    kitchen::remove_drag_script(t);
    t.set_position(kOnTheRack);
    finish::show_hint(oven->hand1, true);
    if (gb::GameObject* o = oven->open_door.get())
        if (auto* b = o->get<gb::Button>()) b->interactable = true;
    kitchen::play_sound(oven->close_the_door_sound);
}
