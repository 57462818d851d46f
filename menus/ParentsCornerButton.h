#pragma once
// The small grown-up button of the main menu: a tap opens the parental gate,
// and only an answered gate goes on to the parents' corner.
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"

class ParentsCornerButton : public gb::Script {
public:
    gb::Ref<gb::GameObject> gate;  // the gate template ("@parental_gate")

    static void describe(gb::Describe<ParentsCornerButton>& d) {
        d.field("gate", &ParentsCornerButton::gate).method("Open", &ParentsCornerButton::Open);
    }

    void Open();
};
