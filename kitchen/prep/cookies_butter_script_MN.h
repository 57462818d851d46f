#pragma once
// The cookies butter: dropped on the bowl it slides in by itself, then
// brings the brown sugar bag onto the stage.
#include "kitchen/prep/cookies_prop.h"
#include "platform/engine/describe.h"

class cookies_butter_script_MN : public kitchen::CookiesProp {
public:
    gb::Ref<gb::GameObject> suger;  // the brown sugar bag, next prop

    static void describe(gb::Describe<cookies_butter_script_MN>& d) {
        d.field("thisGameObject", own_field<cookies_butter_script_MN>()).field("suger", &cookies_butter_script_MN::suger);
    }

    void on_start() override { hand_cheak = false; }
    void on_pointer_pressed(const gb::PointerEvent&) override;
    void on_pointer_released(const gb::PointerEvent&) override;
    void on_overlap_begin(gb::GameObject& other, gb::AreaKind) override;

private:
    gb::Task slide_in();
};
