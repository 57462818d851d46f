/*
 * Runs a ring of three phases, each scheduling the next by name. show sets every picture each
 * time, so no phase relies on what the one before left.
 */
#include "audio_fx/TreeEffectForThree.h"

#include "audio_fx/alternating.h"

void TreeEffectForThree::on_start() {
    DoorOpenActive();
}

void TreeEffectForThree::show(int phase) {
    alternating::set_opaque(Go1, phase == 1);
    alternating::set_opaque(Go2, phase == 2);
    alternating::set_opaque(Go3, phase == 3);
    // Go4 is switched as a whole object and may be left unset.
    if (gb::GameObject* extra = Go4.get()) extra->set_active(phase == 3);
}

void TreeEffectForThree::DoorOpenActive() {
    show(1);
    invoke("DoorLeftActive", kPhaseSeconds);
}

void TreeEffectForThree::DoorLeftActive() {
    show(2);
    invoke("DoorLeftActive2", kPhaseSeconds);
}

void TreeEffectForThree::DoorLeftActive2() {
    show(3);
    invoke("DoorOpenActive", kPhaseSeconds);
}
