/*
 * Each phase sets both pictures and then schedules the other by name, so one call from on_start
 * keeps the cycle going.
 */
#include "audio_fx/TreeEffect.h"

#include "audio_fx/alternating.h"

void TreeEffect::on_start() {
    DoorOpenActive();
}

void TreeEffect::DoorOpenActive() {
    alternating::set_opaque(Go1, true);
    alternating::set_opaque(Go2, false);
    invoke("DoorLeftActive", kPhaseSeconds);
}

void TreeEffect::DoorLeftActive() {
    alternating::set_opaque(Go1, false);
    alternating::set_opaque(Go2, true);
    invoke("DoorOpenActive", kPhaseSeconds);
}
