/*
 * Zeroes a shared counter at start and launches a coroutine that, a second later, counts a tick,
 * records it in the store and hides the banner. Its button methods load a scene or count presses
 * per argument.
 */
#pragma once
#include <string>
// A small script used by the play-script fixtures.
#include "platform/engine/registry.h"
#include "platform/engine/store.h"
#include "platform/engine/visuals.h"
#include "platform/engine/world.h"

class PlayTicker : public gb::Script {
public:
    // Shared by all instances and kept after they are gone, so on_start must zero it or a later
    // play would go on from the old count.
    static inline int ticks = 0;
    gb::Ref<gb::GameObject> banner;
    gb::Ref<gb::Text> label;

    static void describe(gb::Describe<PlayTicker>& d) {
        d.field("banner", &PlayTicker::banner).field("label", &PlayTicker::label).method("Next", &PlayTicker::Next)
            .method("Pressed", &PlayTicker::Pressed);
    }
    static void register_all(gb::ScriptRegistry& r) {
        r.add<PlayTicker>("PlayTicker");
        r.add_static("PlayTicker.ticks", &ticks);
    }

    void on_start() override {
        ticks = 0;
        if (label) label->text = "Ready";
        start_sequence(tick());
    }
    void Next() { world().scenes().load("play_second"); }
    // Counts clicks per button argument, so a play can check a press arrived.
    void Pressed(int which) {
        // Each argument has its own key: if "pressed3" holds 1, Pressed(3) writes 2.
        const std::string key = "pressed" + std::to_string(which);
        world().store().set_int(key, world().store().get_int(key) + 1);
    }

private:
    gb::Task tick() {
        co_await gb::wait(1.0);
        ++ticks;
        world().store().set_int("ticked", 1);
        if (banner) banner->set_active(false);
    }
};
