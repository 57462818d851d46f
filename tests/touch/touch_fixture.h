#pragma once
// A world with the overlap and pointer systems, and a script that writes
// every touch and overlap event it hears into a shared log.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/area.h"
#include "platform/engine/button.h"
#include "platform/engine/overlap_system.h"
#include "platform/engine/pointer_system.h"
#include "platform/engine/registry.h"
#include "platform/engine/visuals.h"
#include "platform/engine/world.h"

namespace gb::test {

using Log = std::vector<std::string>;

inline const char* kind_name(AreaKind k) {
    return k == AreaKind::TwoD ? "2D" : "3D";
}

// Logs "<object> <event> <other>" lines, e.g. "cake begin plate 2D" or "btn tapped".
class Recorder : public Script {
public:
    static void describe(Describe<Recorder>& d) { d.method("Hit", &Recorder::Hit); }
    Log* log = nullptr;
    bool throw_on_begin = false;
    std::function<void(GameObject& other)> on_begin;  // runs after the log line

    void Hit() { note("click"); }
    void on_overlap_begin(GameObject& other, AreaKind k) override {
        note("begin " + other.name() + " " + kind_name(k));
        if (on_begin) on_begin(other);
        if (throw_on_begin) throw std::runtime_error("spilt the milk");
    }
    void on_overlap_end(GameObject& other, AreaKind k) override {
        note("end " + other.name() + " " + kind_name(k));
    }
    void on_pointer_pressed(const PointerEvent&) override { note("pressed"); }
    void on_pointer_dragged(const PointerEvent&) override { note("dragged"); }
    void on_pointer_released(const PointerEvent&) override { note("released"); }
    void on_pointer_hovering(const PointerEvent&) override { note("hovering"); }
    void on_pointer_tapped(const PointerEvent&) override { note("tapped"); }

private:
    void note(const std::string& what) {
        if (log) log->push_back(game_object().name() + " " + what);
    }
};

struct TouchWorld {
    ScriptRegistry registry = [] {
        ScriptRegistry r;
        r.add<Recorder>("Recorder");
        return r;
    }();
    World world{registry};
    OverlapSystem overlaps;
    PointerSystem pointer;
    Log log;

    TouchWorld() {
        world.add_system(pointer);
        world.add_system(overlaps);
        world.input().pointer_present = false;  // no hovering until a test moves the pointer
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            world.step(1.0 / 60);
            world.input().begin_frame();
        }
    }
    // Takes the log so far and starts a fresh one.
    Log take() {
        Log out;
        out.swap(log);
        return out;
    }

    GameObject& object(const std::string& name, Vec3 at = {}, GameObject* parent = nullptr) {
        GameObject& o = world.create(name, parent);
        o.set_position(at);
        o.add<Recorder>().log = &log;
        return o;
    }
    Area& box(GameObject& o, Vec2 size, AreaKind kind = AreaKind::TwoD) {
        auto& a = o.add<Area>(Area::box(size));
        a.area_kind = kind;
        return a;
    }
    GameObject& canvas(const std::string& name, int order) {
        GameObject& c = world.create(name);
        c.add<Canvas>().order = order;
        return c;
    }

    // Pointer input for the next frame, as a backend would feed it.
    void press(Vec2 at) {
        world.input().pointer_present = true;
        world.input().press_pointer(at);
        step();
    }
    void move(Vec2 at) {
        world.input().pointer_present = true;
        world.input().move_pointer(at);
        step();
    }
    void release(Vec2 at) {
        world.input().pointer_present = true;
        world.input().release_pointer(at);
        step();
    }
    Vec2 at(const GameObject& o) { return PointerSystem::screen_point_of(world, o); }
};

}  // namespace gb::test
