#pragma once
// The cookies spatula (its object is named "tool"): held, it spreads cream
// wherever it passes over the cookie. Its next handler goes on to the cookies
// decoration, like the creaming controller's: the cake's decoration screen
// knows nothing of cookies.
#include "platform/engine/describe.h"
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"

class cookies_knife_MN : public gb::Script {
public:
    static constexpr const char* kToolName = "tool";

    gb::Ref<gb::GameObject> hand;
    int mask_count = 0;

    static void describe(gb::Describe<cookies_knife_MN>& d) {
        d.field("hand", &cookies_knife_MN::hand).method("Next_func", &cookies_knife_MN::Next_func);
    }

    void on_start() override { mask_count = 0; }
    void on_pointer_pressed(const gb::PointerEvent&) override;
    void on_pointer_released(const gb::PointerEvent&) override;
    void on_hidden() override;
    void Next_func();

private:
    void set_spreading(bool on);
};
