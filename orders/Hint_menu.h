#pragma once
// The dish reminder panel of menu mode: a press anywhere on it shrinks it
// away; OnCheckHintMenu opens it again.
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"

class Hint_menu : public gb::Script {
public:
    static constexpr float kShownScale = 23.0f;
    static constexpr double kSeconds = 0.5;

    gb::Ref<gb::GameObject> Parent;  // the panel that grows and shrinks

    static void describe(gb::Describe<Hint_menu>& d) {
        d.field("Parent", &Hint_menu::Parent).method("OnCheckHintMenu", &Hint_menu::OnCheckHintMenu);
    }

    void on_pointer_pressed(const gb::PointerEvent&) override;
    void OnCheckHintMenu();
};
