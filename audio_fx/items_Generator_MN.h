#pragma once
// An item dispenser (the fries box, "Fries_generated"): pressing it makes a
// copy of `prefabe_object` under `Fries_Box_Parent`, tilted by a random whole
// angle from -25 to 24 degrees, that follows the finger while it is held.
// Let go, the item stays where it was dropped (taking every item back on
// release would leave the dispenser useless); RemoveLastItem takes back the
// newest one.
#include <vector>

#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"

class items_Generator_MN : public gb::Script {
public:
    static constexpr const char* kDispenser = "Fries_generated";
    static constexpr int kTiltFrom = -25;
    static constexpr int kTiltTo = 25;  // exclusive

    static inline gb::Ref<items_Generator_MN> _inst;
    // Whether the item being dragged is over the topping area; kept for the scenes that set it.
    static inline bool insideToping = false;

    gb::Ref<gb::GameObject> prefabe_object;
    gb::Ref<gb::GameObject> Fries_Box_Parent;
    std::vector<gb::Ref<gb::GameObject>> prefabs_List;

    static void describe(gb::Describe<items_Generator_MN>& d) {
        d.field("prefabe_object", &items_Generator_MN::prefabe_object)
            .field("Fries_Box_Parent", &items_Generator_MN::Fries_Box_Parent)
            .field("prefabs_List", &items_Generator_MN::prefabs_List)
            .method("RemoveLastItem", &items_Generator_MN::RemoveLastItem);
    }

    void on_start() override;
    void on_frame() override;
    void on_pointer_pressed(const gb::PointerEvent& event) override;

    void RemoveLastItem();

private:
    gb::Ref<gb::GameObject> held_;  // the item made by the press under way
};
