#pragma once
// The egg: dropped on the bowl it lands on the rim and waits for a tap, which
// cracks it; two seconds later the sugar jar is offered. While the egg rests
// on the bowl the bowl has no overlap body; the tap gives it a new one so
// that the next prop's drop is seen.
#include "kitchen/prep/cake_prop.h"

class egg1_script : public kitchen::CakeProp {
public:
    static constexpr gb::Vec3 kOnTheRim{0, 151, 0};
    static constexpr gb::Vec3 kBoxOutOfView{1000, 0, 0};  // world position
    static constexpr double kLandSeconds = 0.5;
    static constexpr double kSugarDelay = 2.0;
    static constexpr const char* kCrackState = "moving";
    static constexpr const char* kCrackSound = "eggsound";

    gb::Ref<gb::GameObject> bowl;
    bool active_egg = false;  // on the rim, waiting for the tap

    static void describe(gb::Describe<egg1_script>& d) {
        d.field("thisGameObject", own_field<egg1_script>())
            .field("bowl", &egg1_script::bowl)
            .method("Activating_suger", &egg1_script::Activating_suger);
    }

    void on_start() override { active_egg = false; }
    void on_pointer_pressed(const gb::PointerEvent&) override;
    void on_pointer_released(const gb::PointerEvent&) override;
    void on_overlap_begin(gb::GameObject& other, gb::AreaKind) override;

    void Activating_suger();

private:
    gb::Task land();
};
