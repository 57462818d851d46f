#pragma once
// The cookies tray: dragged into the oven it settles on the rack, and the
// oven's open door can be closed.
#include "platform/engine/describe.h"
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"

class cookies_tray_script_MN : public gb::Script {
public:
    static constexpr gb::Vec3 kOnTheRack{0, -54, 0};

    gb::Ref<gb::GameObject> thisGameObject, otherGameObject, hand;

    static void describe(gb::Describe<cookies_tray_script_MN>& d) {
        d.field("thisGameObject", &cookies_tray_script_MN::thisGameObject)
            .field("otherGameObject", &cookies_tray_script_MN::otherGameObject)
            .field("hand", &cookies_tray_script_MN::hand);
    }

    void on_start() override;
    void on_pointer_pressed(const gb::PointerEvent&) override;
    void on_pointer_released(const gb::PointerEvent&) override;
    void on_overlap_begin(gb::GameObject& other, gb::AreaKind) override;

    bool in_oven() const { return in_oven_; }

private:
    bool in_oven_ = false;
};
