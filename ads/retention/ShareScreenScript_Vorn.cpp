/*
 * A click opens the parental gate, and passing it starts a sequence that waits a frame, takes the
 * picture and starts a second sequence for the outcome text. That second one shows `note`, waits,
 * and looks it up again before hiding it.
 */
#include "ads/retention/ShareScreenScript_Vorn.h"

#include "ads/retention/screenshot_share.h"
#include "core/ParentalGate.h"
#include "menus/menu_click.h"
#include "platform/engine/visuals.h"
#include "platform/engine/world.h"

void ShareScreenScript_Vorn::ShareScreenShot() {
    gb::World& w = world();
    menu_click(w);
    const gb::GameObject* t = gate.get();
    if (!t) return;  // never without the gate
    // The callback holds a ref and not `this`, because the script may be gone by the time the gate
    // is passed.
    gb::Ref<ShareScreenScript_Vorn> self = game_object().get_ref<ShareScreenScript_Vorn>();
    ParentalGate::open(w, *t, "share", [self] {
        if (ShareScreenScript_Vorn* s = self.get()) s->start_sequence(s->capture_when_gate_gone());
    });
}

gb::Task ShareScreenScript_Vorn::capture_when_gate_gone() {
    // The closed gate leaves the world at the end of its frame; the picture is of the game.
    co_await gb::next_frame();
    ++shares_;
    gb::ShareResult r = retention::TakeScreenShot(world());
    // Ends the previous note's timer, which would otherwise hide the new text early: with a second
    // share 3 s after the first, it would vanish after 2 s.
    if (note_id_) stop_sequence(note_id_);
    note_id_ = start_sequence(show_note(r.ok ? retention::saved_note(r) : "The picture could not be saved."));
}

gb::Task ShareScreenScript_Vorn::show_note(std::string text) {
    gb::GameObject* n = note.get();
    if (!n) co_return;
    n->set_active(true);
    if (gb::Text* t = n->get_in_children<gb::Text>()) t->text = std::move(text);
    co_await gb::wait(kNoteSeconds);
    if (gb::GameObject* still = note.get()) still->set_active(false);
}
