#pragma once
// A second, quiet topping placer: the same placement as toping_placing_MN
// without the tap sound, the tick and the menu-mode checks, with its own
// list of pieces. No exit checker reports to it, so what it places stays.
#include <vector>

#include "platform/engine/handle.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"

class toping_placing_MN1 : public gb::Script {
public:
    static inline gb::Ref<toping_placing_MN1> _instance;
    static inline bool topping1_cheak = false, topping2_cheak = false, topping3_cheak = false,
                       topping4_cheak = false;

    gb::Ref<gb::GameObject> prefabe_object, candle1, candle2, candle3;
    std::vector<gb::Ref<gb::GameObject>> prefab_list;
    gb::Ref<gb::GameObject> active_object, lastObject;
    bool instantiateObj = false, isMouseDown = false, insideToping = false;
    int count = 10;
    gb::Ref<gb::GameObject> hand, hand1, cake;
    gb::Vec3 offset{}, temp{}, tempAssign{};

    static void describe(gb::Describe<toping_placing_MN1>& d) {
        d.field("prefabe_object", &toping_placing_MN1::prefabe_object)
            .field("candle1", &toping_placing_MN1::candle1)
            .field("candle2", &toping_placing_MN1::candle2)
            .field("candle3", &toping_placing_MN1::candle3)
            .field("count", &toping_placing_MN1::count)
            .field("hand", &toping_placing_MN1::hand)
            .field("hand1", &toping_placing_MN1::hand1)
            .field("cake", &toping_placing_MN1::cake)
            .method("Destbine", &toping_placing_MN1::Destbine);
    }

    void on_start() override;
    void on_pointer_pressed(const gb::PointerEvent& event) override;
    void on_frame() override;
    void Destbine();
};
