#pragma once
// The cupcake tray of the oven ("5-cupcake_baking"): snaps into its place in
// the oven when dragged onto it; its four cupcakes turn baked at the end.
#include "platform/engine/describe.h"
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"
#include "platform/engine/sound.h"

class cupcake_MN : public gb::Script {
public:
    static inline gb::Ref<cupcake_MN> _inst;

    gb::Ref<gb::GameObject> thisGameObject;
    gb::Ref<gb::GameObject> CupPosition;  // its place in the oven; its name marks the drop target
    gb::Ref<gb::GameObject> cc1, cc2, cc3, cc4;  // the four cupcakes' tops
    gb::AssetName baked_cake;                    // the baked top, one picture for all four
    gb::Ref<gb::GameObject> hand2, hand3, hand4;  // hints: open door, tray, switch
    gb::Ref<gb::GameObject> open_door;
    gb::Ref<gb::SoundSource> off_the_door;
    gb::Ref<gb::SoundSource> pick_sound;  // answers the press on the tray

    static void describe(gb::Describe<cupcake_MN>& d) {
        d.field("thisGameObject", &cupcake_MN::thisGameObject)
            .field("CupPosition", &cupcake_MN::CupPosition)
            .field("cc1", &cupcake_MN::cc1)
            .field("cc2", &cupcake_MN::cc2)
            .field("cc3", &cupcake_MN::cc3)
            .field("cc4", &cupcake_MN::cc4)
            .field("baked_cake", &cupcake_MN::baked_cake)
            .field("hand2", &cupcake_MN::hand2)
            .field("hand3", &cupcake_MN::hand3)
            .field("hand4", &cupcake_MN::hand4)
            .field("open_door", &cupcake_MN::open_door)
            .field("off_the_door", &cupcake_MN::off_the_door)
            .field("pick_sound", &cupcake_MN::pick_sound);
    }

    void on_start() override;
    void on_destroyed() override;
    void on_pointer_pressed(const gb::PointerEvent&) override;
    void on_pointer_released(const gb::PointerEvent&) override;
    void on_overlap_begin(gb::GameObject& other, gb::AreaKind) override;

    bool in_oven() const { return in_oven_; }
    // The four tops take the baked picture.
    void bake();

private:
    bool in_oven_ = false;
};
