#pragma once
// The cream knife. While it is held the cake's detector stamps cream under
// the finger (MaskDetect_MN::check_is_knif); its next button picks the step
// after the cream by mode, level and dish.
#include <string>

#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"
#include "platform/engine/sound.h"

class knife_MN : public gb::Script {
public:
    gb::Ref<gb::GameObject> hand;        // its picture shows while the knife is held
    gb::Ref<gb::GameObject> coin_panle;  // hidden when leaving
    gb::Ref<gb::GameObject> Loading, achivemnt_btn;
    int mask_count = 0;
    gb::Ref<gb::SoundSource> pick_sound;  // answers the press on the knife

    static void describe(gb::Describe<knife_MN>& d) {
        d.field("hand", &knife_MN::hand)
            .field("coin_panle", &knife_MN::coin_panle)
            .field("Loading", &knife_MN::Loading)
            .field("achivemnt_btn", &knife_MN::achivemnt_btn)
            .field("mask_count", &knife_MN::mask_count)
            .field("pick_sound", &knife_MN::pick_sound)
            .method("Next_func", &knife_MN::Next_func);
    }

    void on_start() override;
    void on_pointer_pressed(const gb::PointerEvent&) override;
    void on_pointer_released(const gb::PointerEvent&) override;
    // Put away while held (the cream is done): it lets go, as on a release.
    void on_hidden() override;
    // The next button.
    void Next_func();

    // The step after the cream: "CakeFace" or "decoration_cake".
    static std::string next_scene(int mode, int level, int dish_kind);

private:
    void set_spreading(bool on);
};
