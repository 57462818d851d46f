#pragma once
// The cookie cutter ring: carried to the cutting spot on the dough it settles
// on the left of the sheet, and a press cuts the first cookie; carried there
// again it settles on the right, and a press cuts the second. The ring goes
// back to its rest between the cuts; after the second the cookies lie on the
// tray and next shows.
#include "platform/engine/describe.h"
#include "platform/engine/handle.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"

class cookies_ring_collision_script_MN : public gb::Script {
public:
    static constexpr gb::Vec3 kFirstPlace{-1.3f, 0.7f, 90};   // world
    static constexpr gb::Vec3 kSecondPlace{1.5f, 0.7f, 90};   // world
    static constexpr gb::Vec3 kRest{488, 10, 0};              // local

    gb::Ref<gb::GameObject> thisGameObject, otherGameObject;
    gb::Ref<gb::GameObject> hand, hand1, hand2;
    gb::Ref<gb::GameObject> dough1, dough2, tray;
    int count = 0;
    bool down_value = false, arrow_val = true, down_val2 = false;
    gb::Ref<gb::GameObject> next, Level_complete_particle, place_the_ring, making_sound;
    gb::Ref<gb::GameObject> level_complete_sound, level_complete_sound1;

    static void describe(gb::Describe<cookies_ring_collision_script_MN>& d) {
        using C = cookies_ring_collision_script_MN;
        d.field("thisGameObject", &C::thisGameObject)
            .field("otherGameObject", &C::otherGameObject)
            .field("hand", &C::hand)
            .field("hand1", &C::hand1)
            .field("hand2", &C::hand2)
            .field("dough1", &C::dough1)
            .field("dough2", &C::dough2)
            .field("tray", &C::tray)
            .field("next", &C::next)
            .field("Level_complete_particle", &C::Level_complete_particle)
            .field("place_the_ring", &C::place_the_ring)
            .field("making_sound", &C::making_sound)
            .field("level_complete_sound", &C::level_complete_sound)
            .field("level_complete_sound1", &C::level_complete_sound1)
            .method("Next_function", &C::Next_function);
    }

    void on_start() override;
    void on_pointer_pressed(const gb::PointerEvent&) override;
    void on_pointer_released(const gb::PointerEvent&) override;
    void on_overlap_begin(gb::GameObject& other, gb::AreaKind) override;
    void Next_function();

    int cuts() const { return cuts_; }

private:
    bool own() const;
    gb::Task first_cut();
    gb::Task second_cut();
    gb::Task press_and_return(const gb::Ref<gb::GameObject>& cookie);
    int cuts_ = 0;
};
