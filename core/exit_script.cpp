/*
 * Turns back key presses and prompt taps into showing or hiding exitpop; without that object only
 * Yes does anything.
 */
#include "core/exit_script.h"

#include "platform/engine/host.h"
#include "platform/engine/world.h"

void exit_script::on_frame() {
    if (!world().input().back_went_down) return;
    if (auto* pop = exitpop.get()) pop->set_active(!pop->active_self());
}

void exit_script::No() {
    if (auto* pop = exitpop.get()) pop->set_active(false);
}

void exit_script::Yes() {
    world().host().quit();
}
