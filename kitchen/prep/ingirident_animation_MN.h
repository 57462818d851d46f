#pragma once
// The bowl going into the mixer: once the fruit is in, the bowl is dragged
// onto the mixer; it settles in the mixer's bowl holder, the mixer runs, the
// batter turns the flavour's colour and the next button comes.
#include "kitchen/prep/cake_prop.h"

class ingirident_animation_MN : public kitchen::CakeProp {
public:
    static constexpr gb::Vec3 kBowlInMixer{10, -107, 0};
    static constexpr float kBowlScale = 0.5f;
    static constexpr float kMixerScale = 1.3f;
    // The batter animation of each flavour index; index 4 shares "green".
    static constexpr const char* kBatterStates[] = {"bowlAnimation", "green", "blue", "orange", "green"};

    // The fruit is in the bowl; cleared when the screen starts.
    static inline bool hand_cheak = false;

    gb::Ref<gb::GameObject> otherGameObect;  // the mixer
    gb::Ref<gb::GameObject> second_object;   // the mixer's bowl holder
    gb::Ref<gb::GameObject> roller;          // the whisk
    gb::Ref<gb::GameObject> egg;
    gb::Ref<gb::GameObject> layer;
    gb::Ref<gb::GameObject> Level_complete_sound;

    static void describe(gb::Describe<ingirident_animation_MN>& d) {
        using I = ingirident_animation_MN;
        d.field("thisGameObject", own_field<I>())
            .field("otherGameObect", &I::otherGameObect)
            .field("second_object", &I::second_object)
            .field("roller", &I::roller)
            .field("egg", &I::egg)
            .field("layer", &I::layer)
            .field("Level_complete_sound", &I::Level_complete_sound);
    }

    // The batter state for a flavour index; nullptr outside 0..4.
    static const char* batter_state(int flavour);
    // The flavour index of the batter: the fruit in menu mode, else the cake.
    static int flavour_index();

    void on_start() override { hand_cheak = false; }
    void on_pointer_pressed(const gb::PointerEvent&) override;
    void on_pointer_released(const gb::PointerEvent&) override;
    void on_overlap_begin(gb::GameObject& other, gb::AreaKind) override;

private:
    gb::Task mix();
    bool mixing_ = false;
};
