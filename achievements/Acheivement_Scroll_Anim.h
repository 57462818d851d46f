#pragma once
// Slides the achievement rows in as the panel opens: one frame after being
// shown it plays the animation of `Scroll_Content` from its start, and 2 s
// later switches it off again (the rows stay where it left them).
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"

class Acheivement_Scroll_Anim : public gb::Script {
public:
    static constexpr double kPlaySeconds = 2.0;

    gb::Ref<gb::GameObject> Scroll_Content;

    static void describe(gb::Describe<Acheivement_Scroll_Anim>& d) {
        d.field("Scroll_Content", &Acheivement_Scroll_Anim::Scroll_Content);
    }

    void on_shown() override;

private:
    gb::Task play_for_a_while();
};
