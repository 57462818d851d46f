#pragma once
// The second decoration's placement area (an object named "deco2_obj_free"):
// a press makes a copy of the chosen decoration at the area and hands it to
// the topping placer, which lets it follow the finger and keeps or removes it.
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"

class toping_deco2_MN : public gb::Script {
public:
    static constexpr const char* kOwnName = "deco2_obj_free";
    static constexpr gb::Vec3 kPieceScale{104, 100, 100};
    static constexpr gb::Vec3 kFirstSprinkleScale{100, 100, 1};
    static constexpr float kFirstSprinkleX = 0.25f;

    static inline gb::Ref<toping_deco2_MN> _instance;

    gb::Ref<gb::GameObject> prefabe_object, active_object, hand, hand1, cake, lastObject;
    bool deco3_cheak = false, deco3_cheak_wrong = false;
    int count = 0;

    static void describe(gb::Describe<toping_deco2_MN>& d) {
        d.field("prefabe_object", &toping_deco2_MN::prefabe_object)
            .field("hand", &toping_deco2_MN::hand)
            .field("hand1", &toping_deco2_MN::hand1)
            .field("cake", &toping_deco2_MN::cake)
            .field("count", &toping_deco2_MN::count)
            .method("Destbine", &toping_deco2_MN::Destbine);
    }

    void on_start() override;
    void on_pointer_pressed(const gb::PointerEvent& event) override;
    // Pieces are taken back through the topping placer's delete.
    void Destbine() {}
};
