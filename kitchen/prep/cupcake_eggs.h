/*
 * Hooks both eggs into the shared CupcakeEgg flow: they override cracked(), and the second also
 * landed(), and cracked() schedules the next steps through invoke by method name and delay. Those
 * names are the ones registered in describe, so a method and its two strings must be renamed
 * together.
 */
#pragma once
// The two cupcake eggs. The first, once cracked, offers the second; the
// second takes the egg box away when it lands and, cracked, offers the sugar.
#include "kitchen/prep/cupcake_prop.h"

class cupcake_egg1_script_MN : public kitchen::CupcakeEgg {
public:
    static constexpr double kSecondEggDelay = 2.0;

    static void describe(gb::Describe<cupcake_egg1_script_MN>& d) {
        d.field("thisGameObject", own_field<cupcake_egg1_script_MN>())
            .field("bowl", static_cast<gb::Ref<gb::GameObject> cupcake_egg1_script_MN::*>(&cupcake_egg1_script_MN::bowl))
            .method("ACTIVATING_SECOND_EGG", &cupcake_egg1_script_MN::ACTIVATING_SECOND_EGG);
    }

    void ACTIVATING_SECOND_EGG();

private:
    void cracked() override { invoke("ACTIVATING_SECOND_EGG", kSecondEggDelay); }
};

class cupcake_egg2_script_MN : public kitchen::CupcakeEgg {
public:
    static constexpr gb::Vec3 kBoxOutOfView{1000, 0, 0};  // world position
    // Goes to set_position, while the box's place above goes to set_world_position, so the two are
    // not interchangeable.
    static constexpr gb::Vec3 kBesideFirstEgg{-71, 21, 0};
    static constexpr double kSettleDelay = 0.8;
    static constexpr double kSugarDelay = 2.0;

    static void describe(gb::Describe<cupcake_egg2_script_MN>& d) {
        d.field("thisGameObject", own_field<cupcake_egg2_script_MN>())
            .field("bowl", static_cast<gb::Ref<gb::GameObject> cupcake_egg2_script_MN::*>(&cupcake_egg2_script_MN::bowl))
            .method("Activating_egg", &cupcake_egg2_script_MN::Activating_egg)
            .method("Activating_suger", &cupcake_egg2_script_MN::Activating_suger);
    }

    void Activating_egg();
    void Activating_suger();

private:
    void landed() override;
    // Both delays count from the crack: the egg settles at 0.8 s and the sugar is offered at 2.0
    // s, 1.2 s later.
    void cracked() override {
        invoke("Activating_egg", kSettleDelay);
        invoke("Activating_suger", kSugarDelay);
    }
};
