#pragma once
// The cupcake's piping tube. While it is held the cupcake's detector pipes
// cream under the finger (cupcake_MaskDetect_MN::check_is_knif); its next
// button opens the decoration.
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"
#include "platform/engine/sound.h"

class cupcake_tube_MN : public gb::Script {
public:
    gb::Ref<gb::GameObject> hand;
    int mask_count = 0;
    gb::Ref<gb::SoundSource> pick_sound;  // answers the press on the tube

    static void describe(gb::Describe<cupcake_tube_MN>& d) {
        d.field("hand", &cupcake_tube_MN::hand)
            .field("mask_count", &cupcake_tube_MN::mask_count)
            .field("pick_sound", &cupcake_tube_MN::pick_sound)
            .method("Next_func", &cupcake_tube_MN::Next_func);
    }

    void on_start() override { mask_count = 0; }
    void on_pointer_pressed(const gb::PointerEvent&) override;
    void on_pointer_released(const gb::PointerEvent&) override;
    void on_hidden() override;
    void Next_func();

private:
    void set_piping(bool on);
};
