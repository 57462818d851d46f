#pragma once
// The cupcake bowl going into the mixer: once the baking powder is in, the
// bowl is dragged onto the mixer; it settles in the holder, the mixer runs,
// the batter is mixed and the next button comes.
#include "kitchen/prep/cupcake_prop.h"

class cupcake_griding_MN : public kitchen::CupcakeProp {
public:
    static constexpr gb::Vec3 kBowlInMixer{10, -107, 0};
    static constexpr gb::Vec3 kMixerDown{0, 100, 0};
    static constexpr float kBowlScale = 0.5f;
    static constexpr float kMixerScale = 1.3f;
    static constexpr const char* kBatterState = "bowlAnimation";

    gb::Ref<gb::GameObject> otherGameObect;  // the mixer
    gb::Ref<gb::GameObject> second_object;   // the mixer's bowl holder
    gb::Ref<gb::GameObject> roller;          // the whisk
    gb::Ref<gb::GameObject> egg, egg1, layer, win_sound;

    static void describe(gb::Describe<cupcake_griding_MN>& d) {
        using G = cupcake_griding_MN;
        d.field("thisGameObject", own_field<G>())
            .field("otherGameObect", &G::otherGameObect)
            .field("second_object", &G::second_object)
            .field("roller", &G::roller)
            .field("egg", &G::egg)
            .field("egg1", &G::egg1)
            .field("layer", &G::layer)
            .field("win_sound", &G::win_sound);
    }

    bool mixing() const { return mixing_; }

    void on_pointer_pressed(const gb::PointerEvent&) override;
    void on_pointer_released(const gb::PointerEvent&) override;
    void on_overlap_begin(gb::GameObject& other, gb::AreaKind) override;

private:
    void show_push_hint(bool shown) const;
    gb::Task mix();
    bool mixing_ = false;
};
