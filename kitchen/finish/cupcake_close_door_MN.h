#pragma once
// The two door pictures of the cupcake oven, as the cake oven's: the closed
// door ("close") opens for the tray, the open door ("open") closes over it
// and arms the switch.
#include "platform/engine/button.h"
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"
#include "platform/engine/sound.h"

class cupcake_close_door_MN : public gb::Script {
public:
    static constexpr const char* kClosed = "close";
    static constexpr const char* kOpen = "open";

    gb::Ref<gb::GameObject> hand1, hand2, hand3;
    gb::Ref<gb::GameObject> close_door, open_door;
    gb::Ref<gb::GameObject> cup;         // the tray
    gb::Ref<gb::GameObject> CupPositon;  // the tray's place inside the oven
    gb::Ref<gb::Button> ovenBtn;
    gb::Ref<gb::SoundSource> tray_place;       // the door opens
    gb::Ref<gb::SoundSource> ontheOven_sound;  // the door closes

    static void describe(gb::Describe<cupcake_close_door_MN>& d) {
        using C = cupcake_close_door_MN;
        d.field("hand1", &C::hand1)
            .field("hand2", &C::hand2)
            .field("hand3", &C::hand3)
            .field("close_door", &C::close_door)
            .field("open_door", &C::open_door)
            .field("cup", &C::cup)
            .field("CupPositon", &C::CupPositon)
            .field("ovenBtn", &C::ovenBtn)
            .field("tray_place", &C::tray_place)
            .field("ontheOven_sound", &C::ontheOven_sound);
    }

    void on_pointer_pressed(const gb::PointerEvent&) override;
};
