#pragma once
// The rolling pin: while the child holds it on the dough the dough's rolling
// animation runs, with its wave distortion, and the mixture in the bowl
// wobbles; off the dough both freeze where they are. The pin lies tilted at
// rest and straightens while held.
#include "platform/engine/describe.h"
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"

class rolling_pan_script : public gb::Script {
public:
    static constexpr float kHeldAngle = 0;
    static constexpr float kRestAngle = -30;
    static constexpr double kTurnSeconds = 0.3;

    gb::Ref<gb::GameObject> thisGameObject;
    gb::Ref<gb::GameObject> otherGameObject;  // the dough, by name
    gb::Ref<gb::GameObject> hand;
    gb::Ref<gb::GameObject> mixture;  // the rest of the dough in the bowl, with its jelly wobble

    static void describe(gb::Describe<rolling_pan_script>& d) {
        d.field("thisGameObject", &rolling_pan_script::thisGameObject)
            .field("otherGameObject", &rolling_pan_script::otherGameObject)
            .field("hand", &rolling_pan_script::hand)
            .field("mixture", &rolling_pan_script::mixture);
    }

    void on_start() override;
    void on_pointer_pressed(const gb::PointerEvent&) override;
    void on_pointer_released(const gb::PointerEvent&) override;
    void on_overlap_begin(gb::GameObject& other, gb::AreaKind) override;
    void on_overlap_end(gb::GameObject& other, gb::AreaKind) override;

    bool rolling() const { return rolling_; }

private:
    bool own() const;
    bool is_dough(const gb::GameObject& other) const;
    void roll(bool on);
    bool rolling_ = false;
};
