#pragma once
// The oven door by drag: the door picture follows the finger, and the first
// drag of the closed door ("close") opens it, the first drag of the open door
// ("open") closes it over the tin. The two class-wide counters make each of
// these happen once per cake; the cake choice sets them back to 0.
// No sounds: the tap script on the same door plays them.
#include "kitchen/finish/door_moves.h"
#include "kitchen/prep/Notification.h"
#include "kitchen/prep/drag_grip.h"
#include "platform/engine/math.h"
#include "platform/engine/script.h"

class Fries_Making_Drag : public gb::Script {
public:
    static constexpr double kStepWait = 0.1;

    static inline int door1_count = 0;  // the closed door has been opened by drag
    static inline int door2_count = 0;  // the open door has been closed by drag

    gb::Ref<gb::GameObject> hand1, hand2, hand3;
    gb::Ref<gb::GameObject> close_door, open_door;
    gb::Ref<gb::GameObject> cup, CupPositon;
    gb::Ref<gb::Button> ovenBtn;

    kitchen::Notification ActionMoveEvent;

    static void describe(gb::Describe<Fries_Making_Drag>& d) {
        d.field("hand1", &Fries_Making_Drag::hand1)
            .field("hand2", &Fries_Making_Drag::hand2)
            .field("hand3", &Fries_Making_Drag::hand3)
            .field("close_door", &Fries_Making_Drag::close_door)
            .field("open_door", &Fries_Making_Drag::open_door)
            .field("cup", &Fries_Making_Drag::cup)
            .field("CupPositon", &Fries_Making_Drag::CupPositon)
            .field("ovenBtn", &Fries_Making_Drag::ovenBtn);
    }

    void on_start() override;
    void on_pointer_pressed(const gb::PointerEvent& event) override;
    void on_pointer_dragged(const gb::PointerEvent& event) override;
    void on_pointer_released(const gb::PointerEvent& event) override;

private:
    gb::Task after_step();
    door::DoorParts parts() const;

    kitchen::DragGrip grip_;
    gb::Vec3 start_position_{};  // its own place, as it stood at scene start
};
