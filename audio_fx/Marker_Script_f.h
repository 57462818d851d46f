#pragma once
// A marker on a packet: shown, it arms itself and shows the current and the
// next packet; when a 2D body touches it, the marker icon's picture gives way
// to the marker's. Dragging it does nothing.
//
// The touch is a collision of 2D bodies (a colliding body meeting the
// marker's own colliding body or solid), or the start of a 2D overlap with a
// body, for markers placed without a colliding body of their own.
#include "platform/engine/handle.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"

class Marker_Script_f : public gb::Script {
public:
    gb::Ref<gb::GameObject> Marker_icon;
    gb::Ref<gb::GameObject> Marker;
    gb::Ref<gb::GameObject> Current_Packet;
    gb::Ref<gb::GameObject> Next_Packet;
    bool enablescr = false;
    gb::Vec3 initialPos{};

    static void describe(gb::Describe<Marker_Script_f>& d) {
        d.field("Marker_icon", &Marker_Script_f::Marker_icon)
            .field("Marker", &Marker_Script_f::Marker)
            .field("Current_Packet", &Marker_Script_f::Current_Packet)
            .field("Next_Packet", &Marker_Script_f::Next_Packet)
            .field("enablescr", &Marker_Script_f::enablescr)
            .field("initialPos", &Marker_Script_f::initialPos);
    }

    void on_shown() override;
    void on_overlap_begin(gb::GameObject& other, gb::AreaKind kind) override;
    void on_collision_begin(gb::GameObject& other) override;

private:
    void touched();
};
