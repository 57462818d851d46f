// A scene loaded in the background has its pictures made on worker threads
// before it takes over, so its first frame makes none; the workers themselves
// make each raster once and give it to whoever asks first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/world.h"
#include "platform/sdl/render_system.h"
#include "platform/sdl/raster_workers.h"
#include "tests/sdl/backend_fixture.h"
#include "tests/sdl/fixture_world.h"

namespace gb {
namespace {

class ScenePreload : public test::BackendTest {
protected:
    void step(World& w) {
        backend->pump(w.input());
        w.step(1.0 / 60);
        backend->present();
    }
    // A member, so it outlives TearDown, where the backend lets go of it.
    test::FixtureWorld fx;
};

TEST_F(ScenePreload, ABackgroundLoadsFirstFrameMakesNoRaster) {
    open(640, 360);
    ASSERT_TRUE(opened) << open_error;
    backend->attach(fx.world);
    auto& pictures = backend->render_system()->pictures();
    auto op = fx.world.scenes().load_async(test::kFixtureScene);
    ASSERT_NE(op, nullptr);
    step(fx.world);  // built; its pictures are being made
    ASSERT_TRUE(op->built());
    pictures.wait_prepared();
    step(fx.world);  // the finished ones become textures while nothing of the scene shows yet
    EXPECT_GT(pictures.raster_count(), 0u);
    EXPECT_EQ(pictures.made_when_drawn(), 0);

    op->allow_activation = true;
    step(fx.world);
    ASSERT_EQ(fx.world.scenes().current(), test::kFixtureScene);
    EXPECT_EQ(pictures.made_when_drawn(), 0) << "the first frame made or waited for rasters";
    EXPECT_GE(pictures.raster_sizes().size(), 5u);
    EXPECT_EQ(pictures.preparing(), 0u);
}

// The same scene loaded at once makes its rasters when first drawn: what the count above would show.
TEST_F(ScenePreload, ADirectLoadMakesItsRastersWhenDrawn) {
    open(640, 360);
    ASSERT_TRUE(opened) << open_error;
    backend->attach(fx.world);
    ASSERT_TRUE(fx.world.scenes().load_now(test::kFixtureScene));
    step(fx.world);
    EXPECT_GE(backend->render_system()->pictures().made_when_drawn(), 5);
}

TEST(RasterWorkers, MakeEachRasterOnceForWhoeverAsksFirst) {
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                      R"(<rect width="10" height="10" fill="#f80"/></svg>)";
    // Empty: no picture. (Text SDL_image fails to parse would do as well, but
    // its SVG reader leaks its parse on that path, which the leak check reports.)
    std::string broken;
    RasterStore off;
    RasterWorkers workers(off, 3);
    int keys[40];
    for (int i = 0; i < 40; ++i) workers.add({&keys[i], 0}, i == 7 ? &broken : &svg, 8 + i, 8 + i);
    workers.add({&keys[3], 0}, &svg, 8, 8);  // known already: not queued again
    RasterWorkers::Done d{};
    EXPECT_FALSE(workers.take({&keys[0], 1}, d)) << "never added";
    int made = 0;
    for (int i = 39; i >= 0; --i) {
        ASSERT_TRUE(workers.take({&keys[i], 0}, d)) << i;
        EXPECT_FALSE(workers.has({&keys[i], 0}));
        if (i == 7) {
            EXPECT_EQ(d.surface, nullptr);
            continue;
        }
        ASSERT_NE(d.surface, nullptr) << i;
        EXPECT_EQ(d.surface->w, 8 + i);
        made += d.rasterised;
        SDL_FreeSurface(d.surface);
    }
    EXPECT_EQ(made, 39);
    EXPECT_FALSE(workers.take({&keys[5], 0}, d)) << "taken already";
    EXPECT_EQ(workers.unfinished(), 0u);
    // Work left queued or finished and never taken goes with the workers (the sanitizer builds check).
    for (int i = 0; i < 40; ++i) workers.add({&keys[i], 1}, &svg, 400, 400);
}

}  // namespace
}  // namespace gb
