#pragma once
// The cake tin of the oven: shows the chosen cake's raw batter, and snaps
// into its place inside the oven when dragged onto it.
#include <vector>

#include "platform/engine/describe.h"
#include "platform/engine/handle.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"
#include "platform/engine/sound.h"

class cup_MN : public gb::Script {
public:
    static constexpr gb::Vec3 kScaleInOven{0.8f, 0.8f, 1};

    // The tin of the running oven scene; empty once it is gone.
    static inline gb::Ref<cup_MN> _inst;

    gb::Ref<gb::GameObject> thisGameObject;
    gb::Ref<gb::GameObject> CupPosition;          // its place in the oven; its name marks the drop target
    gb::Ref<gb::GameObject> cup_cake;             // the cake inside the tin
    std::vector<gb::AssetName> cake;              // raw cakes, by flavour
    std::vector<gb::AssetName> baked_cake;        // baked cakes, by flavour
    gb::Ref<gb::GameObject> hand2, hand3, hand4;  // hints: open door, tin, switch
    gb::Ref<gb::GameObject> open_door;
    gb::Ref<gb::SoundSource> close_the_door_sound;
    gb::Ref<gb::SoundSource> pick_sound;  // answers the press on the tin

    static void describe(gb::Describe<cup_MN>& d) {
        d.field("thisGameObject", &cup_MN::thisGameObject)
            .field("CupPosition", &cup_MN::CupPosition)
            .field("cup_cake", &cup_MN::cup_cake)
            .field("cake", &cup_MN::cake)
            .field("baked_cake", &cup_MN::baked_cake)
            .field("hand2", &cup_MN::hand2)
            .field("hand3", &cup_MN::hand3)
            .field("hand4", &cup_MN::hand4)
            .field("open_door", &cup_MN::open_door)
            .field("close_the_door_sound", &cup_MN::close_the_door_sound)
            .field("pick_sound", &cup_MN::pick_sound);
    }

    void on_start() override;
    void on_pointer_pressed(const gb::PointerEvent&) override;
    void on_pointer_released(const gb::PointerEvent&) override;
    void on_overlap_begin(gb::GameObject& other, gb::AreaKind) override;

    bool in_oven() const { return in_oven_; }

private:
    // Snapping in happens once: the baked cake taken out and put back must not
    // re-arm the door and the switch.
    bool in_oven_ = false;
};
