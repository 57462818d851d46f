#pragma once
// The share button: a grown-up passes the parental gate, then the whole
// screen is captured (the gate already gone) and shared; on the desktop the
// picture goes into the pictures folder, and `note` (a text on the scene,
// optional) says where for a few seconds, besides the toast and the desktop
// notification.
#include <string>

#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"
#include "platform/engine/sequence.h"

class ShareScreenScript_Vorn : public gb::Script {
public:
    static constexpr double kNoteSeconds = 5.0;

    gb::Ref<gb::GameObject> gate;  // the parental gate template
    gb::Ref<gb::GameObject> note;  // shown with the outcome; its first text (self or child) gets the words

    static void describe(gb::Describe<ShareScreenScript_Vorn>& d) {
        d.field("gate", &ShareScreenScript_Vorn::gate)
            .field("note", &ShareScreenScript_Vorn::note)
            .method("ShareScreenShot", &ShareScreenScript_Vorn::ShareScreenShot);
    }

    void ShareScreenShot();
    int shares() const { return shares_; }

private:
    gb::Task capture_when_gate_gone();
    gb::Task show_note(std::string text);
    int shares_ = 0;
    int note_id_ = 0;
};
