#pragma once
// The topping placer of "decoration_cake", on the cake's placement area (an
// object named "cake"). A press on the cake makes a copy of the chosen
// topping under the finger; it follows the finger while held, stays where it
// is let go if it never left the cake, and is removed if it was dragged off.
//
// `prefab_list` holds every piece placed on the cake, oldest first: the
// toppings, the second decorations and the sprinkle bursts. The judge and the
// eating step read it through `_instance`; every entry is a live object (the
// delete button and the burst cap take their pieces out of it too).
#include <vector>

#include "platform/engine/handle.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/particles.h"
#include "platform/engine/script.h"
#include "platform/engine/sound.h"
#include "platform/engine/visuals.h"


class toping_placing_MN : public gb::Script {
public:
    static constexpr const char* kOwnName = "cake";
    // Candle choices use their own templates; their picture child is raised.
    static constexpr int kFirstCandle = 12;
    static constexpr float kCandleRise[3] = {0.21f, 0.66f, 0.42f};
    static constexpr float kMinScale = 80, kMaxScale = 100;
    static constexpr double kSettleSeconds = 0.2;
    static constexpr int kFirstOrder = 10;

    // The first placer of the scene.
    static inline gb::Ref<toping_placing_MN> _instance;
    static inline bool topping1_cheak = false, topping2_cheak = false, topping3_cheak = false,
                       topping4_cheak = false;

    gb::Ref<gb::GameObject> prefabe_object;  // the topping template (its picture is the choice)
    gb::Ref<gb::GameObject> candle1, candle2, candle3;
    std::vector<gb::Ref<gb::GameObject>> prefab_list;
    gb::Ref<gb::GameObject> active_object, lastObject;
    bool instantiateObj = false;
    bool isMouseDown = false;
    bool insideToping = false;
    int count = kFirstOrder;
    std::vector<gb::Ref<gb::SoundSource>> cliks;
    gb::Ref<gb::GameObject> hand, hand1, cake;
    gb::Vec3 offset{}, temp{}, tempAssign{};
    bool isItemFound = false, isItemFound1 = false;

    static void describe(gb::Describe<toping_placing_MN>& d) {
        d.field("prefabe_object", &toping_placing_MN::prefabe_object)
            .field("candle1", &toping_placing_MN::candle1)
            .field("candle2", &toping_placing_MN::candle2)
            .field("candle3", &toping_placing_MN::candle3)
            .field("count", &toping_placing_MN::count)
            .field("cliks", &toping_placing_MN::cliks)
            .field("hand", &toping_placing_MN::hand)
            .field("hand1", &toping_placing_MN::hand1)
            .field("cake", &toping_placing_MN::cake)
            .method("Destbine", &toping_placing_MN::Destbine)
            .method("Cheak_1", &toping_placing_MN::Cheak_1);
    }

    void on_start() override;
    void on_pointer_pressed(const gb::PointerEvent& event) override;
    void on_frame() override;

    // The delete button: takes back the newest piece, bursts included.
    void Destbine();
    // Menu mode: compares the newest piece with the chosen dish.
    void Cheak_1();

    // Hands a piece made elsewhere (a second decoration) to the finger.
    void hold(gb::GameObject& piece);
    // Forgets a piece that is leaving the cake (the burst cap); not removed here.
    void forget(const gb::GameObject& piece);

    // The steps the quiet placer (toping_placing_MN1) takes alike, over either placer P.
    // A new piece at `at`: the chosen candle (its picture raised above the
    // stick), else a copy of the topping template.
    template <class P>
    static gb::GameObject* make_piece(P& placer, gb::Vec3 at);
    // The new piece goes on the mode's tray at that scale, drawn above the
    // earlier ones, and is held by the finger.
    template <class P>
    static void place(P& placer, gb::GameObject& piece, float scale);
    // The held piece follows the finger; at the release it stays (its area
    // off) if it never left the cake, and is taken away if it did.
    template <class P>
    static void carry(P& placer);
};
