/*
 * Swaps one picture for another on a touch, once on_shown has armed it; 2D overlaps and collisions
 * both end in touched().
 */
#include "audio_fx/Marker_Script_f.h"

#include "platform/engine/visuals.h"

namespace {

void show_picture(const gb::Ref<gb::GameObject>& obj, bool on) {
    gb::GameObject* o = obj.get();
    if (!o) return;
    // Switches the picture components, not the object, which stays active.
    if (auto* s = o->get<gb::Sprite>()) s->set_enabled(on);
    if (auto* i = o->get<gb::UiImage>()) i->set_enabled(on);
}

}  // namespace

void Marker_Script_f::on_shown() {
    enablescr = true;
    initialPos = game_object().position();
    for (const auto* packet : {&Current_Packet, &Next_Packet})
        if (gb::GameObject* p = packet->get()) p->set_active(true);
}

void Marker_Script_f::on_overlap_begin(gb::GameObject&, gb::AreaKind kind) {
    if (kind == gb::AreaKind::TwoD) touched();
}

void Marker_Script_f::on_collision_begin(gb::GameObject&) {
    touched();
}

void Marker_Script_f::touched() {
    // Touching does not disarm the marker, so a second touch just sets the same pictures again.
    if (!enablescr) return;
    show_picture(Marker_icon, false);
    show_picture(Marker, true);
}
