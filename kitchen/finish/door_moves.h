#pragma once
// What the oven door does, the same whether it is tapped (close_door_MN) or
// dragged (Fries_Making_Drag): the door's wired objects and the two moves.
#include "platform/engine/button.h"
#include "platform/engine/handle.h"
#include "platform/engine/object.h"

namespace door {

struct DoorParts {
    gb::Ref<gb::GameObject> hand1, hand2, hand3;
    gb::Ref<gb::GameObject> close_door, open_door;
    gb::Ref<gb::GameObject> cup, CupPositon;
    gb::Ref<gb::Button> ovenBtn;
};

// The door opens: the tin becomes draggable and its place in the oven shows.
void open_for_tin(const DoorParts& p);
// The door closes over the tin: the oven switch can be pressed.
void close_over_tin(const DoorParts& p);

}  // namespace door
