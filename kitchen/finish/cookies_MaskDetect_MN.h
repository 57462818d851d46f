#pragma once
// The cookie's cream detector, on its detection area: every frame the
// spatula is held over it one mask stamp is made under the finger (the cream
// shows there) and the count rises; at 80 the whole cream layer shows, the
// spatula and the cream cup go away and next appears. From then on nothing
// more is stamped, so the stamps stay bounded.
#include "platform/engine/describe.h"
#include "platform/engine/handle.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"
#include "platform/engine/visuals.h"

class cookies_MaskDetect_MN : public gb::Script {
public:
    static constexpr int kStampsToCover = 80;
    static constexpr gb::Vec3 kStampScale{42, 42, 1};
    static constexpr float kStampZ = -2;

    // The spatula is held; written by cookies_knife_MN.
    static inline bool check_is_knif = false;
    // The completion effects have played.
    static inline bool parti_run = false;

    gb::Ref<gb::GameObject> prefa, mask, ParentObj, knifeObj, Next_btn, tool, cup;
    gb::Ref<gb::Sprite> cream;
    int gerated_count = 0;
    gb::Ref<gb::GameObject> level_complete_particle, grid, drag_tool_sound, win_sound, win_sound1;

    static void describe(gb::Describe<cookies_MaskDetect_MN>& d) {
        using C = cookies_MaskDetect_MN;
        d.field("prefa", &C::prefa)
            .field("mask", &C::mask)
            .field("ParentObj", &C::ParentObj)
            .field("knifeObj", &C::knifeObj)
            .field("Next_btn", &C::Next_btn)
            .field("tool", &C::tool)
            .field("cup", &C::cup)
            .field("cream", &C::cream)
            .field("level_complete_particle", &C::level_complete_particle)
            .field("grid", &C::grid)
            .field("drag_tool_sound", &C::drag_tool_sound)
            .field("win_sound", &C::win_sound)
            .field("win_sound1", &C::win_sound1);
    }

    void on_start() override;
    void on_pointer_hovering(const gb::PointerEvent& event) override;

    bool covered() const { return gerated_count >= kStampsToCover; }

private:
    void stamp(gb::Vec3 at);
    void complete();
};
