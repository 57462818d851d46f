#pragma once
// The order reminder button of the recipe scenes (order mode): opens the
// order's hint panel, the one the kept order controller carries. Does
// nothing while the main menu's `hint_active` blocks it. While the panel is
// open the idle hand stays away and the button itself is hidden; `hint_off`
// closes the panel and brings the button back.
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"

class hint_script : public gb::Script {
public:
    static constexpr float kShownScale = 0.07647617f;
    static constexpr double kGrowSeconds = 1.0;

    // The reminder button of the running scene, for the panel's close.
    static inline gb::Ref<hint_script> live;

    gb::Ref<gb::GameObject> Ads_caller;
    // Empty: the kept order controller's hint panel.
    gb::Ref<gb::GameObject> order_hint;

    static void describe(gb::Describe<hint_script>& d) {
        d.field("Ads_caller", &hint_script::Ads_caller)
            .field("order_hint", &hint_script::order_hint)
            .method("hint_func", &hint_script::hint_func);
    }

    void on_start() override;

    // The button was tapped.
    void hint_func();
    // The panel this button opens, or nullptr.
    gb::GameObject* panel() const;
};
