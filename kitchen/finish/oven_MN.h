#pragma once
// The controller of the cake oven ("cake_baking"): the tin slides in, then
// the closed door can be tapped open. Shows the menu-mode score bar; its next
// button opens the creaming step.
#include "platform/engine/handle.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"
#include "platform/engine/visuals.h"

class oven_MN : public gb::Script {
public:
    static constexpr gb::Vec3 kTinPlace{400, -120, 0};  // x, y; the tin keeps its depth
    static constexpr double kSlideSeconds = 1.0;

    gb::Ref<gb::GameObject> cake;                                  // the tin group that slides in
    gb::Ref<gb::GameObject> close_door;                            // the closed door, "close"
    gb::Ref<gb::GameObject> open_door, next, hand, achivemnt_btn;  // wired, not driven here
    gb::Ref<gb::GameObject> hand1;                                 // hint at the closed door
    gb::Ref<gb::GameObject> Loading_bar;                           // the menu-mode score bar
    gb::Ref<gb::UiImage> FillBar;
    gb::Ref<gb::GameObject> star;
    gb::Ref<gb::GameObject> hint_button;
    gb::Ref<gb::GameObject> loading;     // shown while the next scene loads
    gb::Ref<gb::GameObject> Coin_panle;  // hidden when leaving
    bool IsIdle = false;

    static void describe(gb::Describe<oven_MN>& d) {
        d.field("cake", &oven_MN::cake)
            .field("close_door", &oven_MN::close_door)
            .field("open_door", &oven_MN::open_door)
            .field("next", &oven_MN::next)
            .field("hand", &oven_MN::hand)
            .field("achivemnt_btn", &oven_MN::achivemnt_btn)
            .field("hand1", &oven_MN::hand1)
            .field("Loading_bar", &oven_MN::Loading_bar)
            .field("FillBar", &oven_MN::FillBar)
            .field("star", &oven_MN::star)
            .field("hint_button", &oven_MN::hint_button)
            .field("loading", &oven_MN::loading)
            .field("Coin_panle", &oven_MN::Coin_panle)
            .field("IsIdle", &oven_MN::IsIdle)
            .method("Next", &oven_MN::Next);
    }

    void on_start() override;
    // The next button: the loading panel, then the creaming step.
    void Next();

private:
    gb::Task slide_tin_in();
};
