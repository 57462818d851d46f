#pragma once
// A world with a TweenSystem, stepped at the headless 1/60 s, and a script
// whose methods count the calls tweens make on it by name.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "platform/engine/object.h"
#include "platform/engine/registry.h"
#include "platform/engine/script.h"
#include "platform/engine/tween.h"
#include "platform/engine/world.h"

namespace gb::test {

constexpr double kFrame = 1.0 / 60.0;
constexpr float kEps = 1e-4f;

class Listener : public Script {
public:
    static void describe(Describe<Listener>& d) {
        d.method("Done", &Listener::Done).method("Step", &Listener::Step).method("Fail", &Listener::Fail);
    }
    int done = 0;
    int steps = 0;
    Vec3 position_when_done{};
    void Done() {
        ++done;
        position_when_done = game_object().position();
    }
    void Step() { ++steps; }
    void Fail() { throw std::runtime_error("listener failed"); }
};

inline ScriptRegistry make_registry() {
    ScriptRegistry r;
    r.add<Listener>("Listener");
    return r;
}

class TweenTest : public ::testing::Test {
protected:
    TweenTest() { world.add_system(tweens); }

    // Whole frames for `seconds` of game time.
    void run(double seconds) {
        const int n = static_cast<int>(std::lround(seconds / kFrame));
        for (int i = 0; i < n; ++i) world.step(kFrame);
    }

    GameObject& make(const char* name, Vec3 at = {}, GameObject* parent = nullptr) {
        GameObject& o = world.create(name, parent);
        o.set_position(at);
        return o;
    }

    ScriptRegistry registry = make_registry();
    TweenSystem tweens;
    World world{registry};
};

inline void expect_near(Vec3 got, Vec3 want, float eps = kEps) {
    EXPECT_NEAR(got.x, want.x, eps);
    EXPECT_NEAR(got.y, want.y, eps);
    EXPECT_NEAR(got.z, want.z, eps);
}

}  // namespace gb::test
