#pragma once
// The end of the rolling, on the dough: the rolling animation's end event
// calls Next, which shows the next button with a cheer and puts the pin
// down; the next button goes on to cutting the cookies.
#include "platform/engine/describe.h"
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"

class cookies_next_scene_MN : public gb::Script {
public:
    gb::Ref<gb::GameObject> next, anim, roller;
    gb::Ref<gb::GameObject> level_complete_particle, level_complete_sound;

    static void describe(gb::Describe<cookies_next_scene_MN>& d) {
        using C = cookies_next_scene_MN;
        d.field("next", &C::next)
            .field("anim", &C::anim)
            .field("roller", &C::roller)
            .field("level_complete_particle", &C::level_complete_particle)
            .field("level_complete_sound", &C::level_complete_sound)
            .method("Next", &C::Next)
            .method("next_func", &C::next_func);
    }

    void on_start() override;
    void Next();
    void next_func();

private:
    bool done_ = false;
};
