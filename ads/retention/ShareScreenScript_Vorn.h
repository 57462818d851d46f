#pragma once
// The share button: a grown-up passes the parental gate, then the whole
// screen is captured (the gate already gone) and shared; on the desktop the
// picture goes into the pictures folder and a note says where.
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"
#include "platform/engine/sequence.h"

class ShareScreenScript_Vorn : public gb::Script {
public:
    gb::Ref<gb::GameObject> gate;  // the parental gate template

    static void describe(gb::Describe<ShareScreenScript_Vorn>& d) {
        d.field("gate", &ShareScreenScript_Vorn::gate)
            .method("ShareScreenShot", &ShareScreenScript_Vorn::ShareScreenShot);
    }

    void ShareScreenShot();
    int shares() const { return shares_; }

private:
    gb::Task capture_when_gate_gone();
    int shares_ = 0;
};
