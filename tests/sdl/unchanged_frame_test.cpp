// A frame asking for exactly what the last one drew is not drawn again: the
// window keeps showing it. Any change to what is seen draws the frame anew.
#include <gtest/gtest.h>

#include <functional>

#include "platform/engine/object.h"
#include "platform/engine/registry.h"
#include "platform/engine/visuals.h"
#include "platform/engine/world.h"
#include "platform/sdl/render_system.h"
#include "tests/sdl/backend_fixture.h"

namespace gb {
namespace {

class UnchangedFrame : public test::BackendTest {
protected:
    void SetUp() override {
        open(640, 360);
        ASSERT_TRUE(opened) << open_error;
        backend->attach(world);
        cupcake = &world.create("Cupcake");
        cupcake->add<Sprite>().picture = "fixture_cupcake";
        auto& canvas = world.create("Canvas");
        canvas.add<Canvas>();
        label = &world.create("Label", &canvas);
        label->add<Text>().text = "Hello";
    }
    // One frame; true when it drew anything.
    bool frame() {
        backend->pump(world.input());
        world.step(1.0 / 60);
        backend->present();
        return !backend->render_system()->frame_skipped();
    }

    ScriptRegistry registry;
    World world{registry};
    GameObject* cupcake = nullptr;
    GameObject* label = nullptr;
};

TEST_F(UnchangedFrame, IdleFramesDrawNothing) {
    EXPECT_TRUE(frame());
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(frame()) << "idle frame " << i;
        EXPECT_EQ(backend->render_system()->ops_sent(), 0u);
    }
}

TEST_F(UnchangedFrame, EveryVisibleChangeDrawsTheFrame) {
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    const Change changes[] = {
        {"moved", [&] { cupcake->set_position({0.5f, 0, 0}); }},
        {"turned", [&] { cupcake->set_rotation(30); }},
        {"tinted", [&] { cupcake->get<Sprite>()->color = {1, 0.5f, 0.5f, 1}; }},
        {"another picture", [&] { cupcake->get<Sprite>()->picture = "fixture_star"; }},
        {"text changed", [&] { label->get<Text>()->text = "Hellp"; }},
        {"hidden", [&] { cupcake->set_active(false); }},
    };
    frame();
    for (auto& c : changes) {
        ASSERT_FALSE(frame()) << "before " << c.what;
        c.apply();
        EXPECT_TRUE(frame()) << c.what;
        EXPECT_GT(backend->render_system()->ops_sent(), 0u) << c.what;
    }
}

TEST_F(UnchangedFrame, AWindowEventDrawsTheFrame) {
    frame();
    ASSERT_FALSE(frame());
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_EXPOSED;
    SDL_PushEvent(&e);
    EXPECT_TRUE(frame());
}

}  // namespace
}  // namespace gb
