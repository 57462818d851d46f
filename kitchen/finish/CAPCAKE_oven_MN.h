#pragma once
// The controller of the cupcake oven ("5-cupcake_baking"): the paper cups
// take the design chosen before, the tray slides in, then the closed door
// can be tapped open. Its next button opens the creaming.
#include <vector>

#include "platform/engine/describe.h"
#include "platform/engine/handle.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"

class CAPCAKE_oven_MN : public gb::Script {
public:
    static constexpr gb::Vec3 kTrayPlace{400, -120, 0};
    static constexpr double kSlideSeconds = 1.0;

    gb::Ref<gb::GameObject> cake;  // the tray that slides in
    gb::Ref<gb::GameObject> close_door, open_door, next, hand, hand1;
    std::vector<gb::Ref<gb::GameObject>> cups;
    std::vector<gb::AssetName> cup_sprites;

    static void describe(gb::Describe<CAPCAKE_oven_MN>& d) {
        using C = CAPCAKE_oven_MN;
        d.field("cake", &C::cake)
            .field("close_door", &C::close_door)
            .field("open_door", &C::open_door)
            .field("next", &C::next)
            .field("hand", &C::hand)
            .field("hand1", &C::hand1)
            .field("cups", &C::cups)
            .field("cup_sprites", &C::cup_sprites)
            .method("Next", &C::Next);
    }

    void on_start() override;
    void Next();

private:
    gb::Task slide_tray_in();
};
