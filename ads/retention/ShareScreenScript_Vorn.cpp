#include "ads/retention/ShareScreenScript_Vorn.h"

#include "ads/retention/screenshot_share.h"
#include "core/ParentalGate.h"
#include "menus/menu_click.h"
#include "platform/engine/world.h"

void ShareScreenScript_Vorn::ShareScreenShot() {
    gb::World& w = world();
    menu_click(w);
    const gb::GameObject* t = gate.get();
    if (!t) return;  // never without the gate
    gb::Ref<ShareScreenScript_Vorn> self = game_object().get_ref<ShareScreenScript_Vorn>();
    ParentalGate::open(w, *t, "share", [self] {
        if (ShareScreenScript_Vorn* s = self.get()) s->start_sequence(s->capture_when_gate_gone());
    });
}

gb::Task ShareScreenScript_Vorn::capture_when_gate_gone() {
    // The closed gate leaves the world at the end of its frame; the picture is of the game.
    co_await gb::next_frame();
    ++shares_;
    retention::TakeScreenShot(world());
}
