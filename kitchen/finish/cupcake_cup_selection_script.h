#pragma once
// The paper-cup choice of "3-cupcake_cupSelection": a tap on a design puts
// it on every cup in the tin; the first choice is celebrated, and the next
// button leads to the filling. The chosen design is kept for the oven,
// creaming and decoration steps.
#include <vector>

#include "platform/engine/describe.h"
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"

class cupcake_cup_selection_script : public gb::Script {
public:
    static inline int cup_val = 0;

    std::vector<gb::Ref<gb::GameObject>> cups;
    std::vector<gb::AssetName> cups_sprite;
    gb::Ref<gb::GameObject> mold, next, level_complete_particle, win_sound;
    bool particle_set = false;

    static void describe(gb::Describe<cupcake_cup_selection_script>& d) {
        using S = cupcake_cup_selection_script;
        d.field("cups", &S::cups)
            .field("cups_sprite", &S::cups_sprite)
            .field("mold", &S::mold)
            .field("next", &S::next)
            .field("level_complete_particle", &S::level_complete_particle)
            .field("win_sound", &S::win_sound)
            .method("Cup_selection", &S::Cup_selection)
            .method("Next", &S::Next);
    }

    void on_start() override;
    void Cup_selection(int k);
    void Next();
};
