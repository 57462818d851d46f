#pragma once
// The dish reminder button of menu mode (the "?" of the recipe scenes; it
// acts only on an object named "AD"): asks for an ad at this pause and opens
// the dish panel "hint_panle", which closes again when pressed (Hint_menu).
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"

class Hint_button_script : public gb::Script {
public:
    static constexpr const char* kButtonName = "AD";
    static constexpr const char* kPanel = "hint_panle";
    static constexpr float kShownScale = 23.0f;
    static constexpr double kGrowSeconds = 0.5;

    gb::Ref<gb::GameObject> ads_caller;

    static void describe(gb::Describe<Hint_button_script>& d) {
        d.field("ads_caller", &Hint_button_script::ads_caller)
            .method("Hint_Button", &Hint_button_script::Hint_Button);
    }

    void Hint_Button();
};
