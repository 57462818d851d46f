// A UI image showing a live picture draws the pixels a system supplies: a
// new frame draws the frame anew, an unchanged one is skipped like any idle
// frame, and the texture goes with the picture's name.
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/live_pictures.h"
#include "platform/engine/object.h"
#include "platform/engine/registry.h"
#include "platform/engine/visuals.h"
#include "platform/engine/world.h"
#include "platform/sdl/render_system.h"
#include "tests/sdl/backend_fixture.h"

namespace gb {
namespace {

class LivePictureDrawing : public test::BackendTest {
protected:
    void SetUp() override {
        open(640, 360);
        ASSERT_TRUE(opened) << open_error;
        world.add_system(live);
        backend->attach(world);
        auto& canvas = world.create("Canvas");
        canvas.add<Canvas>();
        auto& screen = world.create("Screen", &canvas);
        auto& im = screen.add<UiImage>();
        im.picture = "live:screen";
        im.size = {400, 225};
    }
    bool frame() {
        backend->pump(world.input());
        world.step(1.0 / 60);
        backend->present();
        return !backend->render_system()->frame_skipped();
    }
    void supply(uint8_t r, uint8_t g, uint8_t b) {
        std::vector<uint8_t> px(16 * 9 * 4);
        for (size_t i = 0; i < px.size(); i += 4) px[i] = r, px[i + 1] = g, px[i + 2] = b, px[i + 3] = 255;
        live.set("live:screen", 16, 9, px.data());
    }

    ScriptRegistry registry;
    LivePictures live;
    World world{registry};
};

TEST_F(LivePictureDrawing, NewPixelsDrawTheFrameAndTheTextureGoesWithTheName) {
    frame();  // nothing supplied yet: no picture, and no placeholder either
    EXPECT_TRUE(backend->render_system()->pictures().missing().empty());
    supply(255, 0, 0);
    EXPECT_TRUE(frame());
    EXPECT_EQ(backend->render_system()->live_textures().count(), 1u);
    EXPECT_FALSE(frame()) << "the same pixels: nothing to draw";
    supply(0, 0, 255);
    EXPECT_TRUE(frame()) << "new pixels in the same texture";
    EXPECT_EQ(backend->render_system()->live_textures().count(), 1u);
    live.remove("live:screen");
    frame();
    EXPECT_EQ(backend->render_system()->live_textures().count(), 0u);
}

}  // namespace
}  // namespace gb
