#pragma once
// The two door pictures of the cake oven. A press on the closed door
// ("close") opens it and lets the tin be dragged in; a press on the open door
// ("open") closes it over the tin and switches the oven switch on.
#include "platform/engine/button.h"
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"
#include "platform/engine/sound.h"

class close_door_MN : public gb::Script {
public:
    static constexpr const char* kClosed = "close";
    static constexpr const char* kOpen = "open";

    gb::Ref<gb::GameObject> hand1, hand2, hand3;  // hints: closed door, open door, tin
    gb::Ref<gb::GameObject> close_door, open_door;
    gb::Ref<gb::GameObject> cup;         // the tin
    gb::Ref<gb::GameObject> CupPositon;  // the tin's place inside the oven
    gb::Ref<gb::Button> ovenBtn;
    gb::Ref<gb::SoundSource> put_tray_in_oven_sound;  // the door opens
    gb::Ref<gb::SoundSource> close_the_door;          // wired, not played
    gb::Ref<gb::SoundSource> onTheOven_sound;         // the door closes

    static void describe(gb::Describe<close_door_MN>& d) {
        d.field("hand1", &close_door_MN::hand1)
            .field("hand2", &close_door_MN::hand2)
            .field("hand3", &close_door_MN::hand3)
            .field("close_door", &close_door_MN::close_door)
            .field("open_door", &close_door_MN::open_door)
            .field("cup", &close_door_MN::cup)
            .field("CupPositon", &close_door_MN::CupPositon)
            .field("ovenBtn", &close_door_MN::ovenBtn)
            .field("put_tray_in_oven_sound", &close_door_MN::put_tray_in_oven_sound)
            .field("close_the_door", &close_door_MN::close_the_door)
            .field("onTheOven_sound", &close_door_MN::onTheOven_sound);
    }

    void on_pointer_pressed(const gb::PointerEvent&) override;
};
