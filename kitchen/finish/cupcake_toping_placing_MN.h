#pragma once
// Placing a candy or cone on the cupcake (on each cupcake, tagged
// "cupcake"): a press makes a copy of the chosen piece under the finger, a
// little smaller or turned at random; it follows the finger, stays where it
// is let go if it never left the cupcake, and is taken away if it did.
#include "platform/engine/describe.h"
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"

class cupcake_toping_placing_MN : public gb::Script {
public:
    static constexpr const char* kTag = "cupcake";
    static constexpr float kMinScale = 0.8f, kMaxScale = 1.0f;
    static constexpr float kMaxTurn = 30;

    static inline int count = 0;  // drawing order of the next piece

    gb::Ref<gb::GameObject> prefabe_object, active_object, hand, lastObject;

    static void describe(gb::Describe<cupcake_toping_placing_MN>& d) {
        using C = cupcake_toping_placing_MN;
        d.field("prefabe_object", &C::prefabe_object)
            .field("active_object", &C::active_object)
            .field("hand", &C::hand)
            .field("lastObject", &C::lastObject);
    }

    void on_start() override { count = 10; }
    void on_pointer_pressed(const gb::PointerEvent& event) override;
    void on_frame() override;
};

// On the piece template: a piece dragged off the cupcake is taken away on release.
class cupcake_Exit_Chaking_MN : public gb::Script {
public:
    static void describe(gb::Describe<cupcake_Exit_Chaking_MN>&) {}
    void on_overlap_end(gb::GameObject& other, gb::AreaKind kind) override;
};
