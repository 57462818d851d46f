#pragma once
// On the flying tray of "decoration_cake": the event at the end of its
// fly-in puts the chosen tray in its place on the table.
#include "platform/engine/script.h"

class tray_animation_completation_MN : public gb::Script {
public:
    static void describe(gb::Describe<tray_animation_completation_MN>& d) {
        d.method("Animation_complete_func", &tray_animation_completation_MN::Animation_complete_func);
    }
    void Animation_complete_func();
};
