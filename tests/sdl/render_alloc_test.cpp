// The frame loop allocates nothing once running: the fixture scene (every
// kind of visual: masks, fills, texts, particles, a distortion) drawn for a
// hundred frames after a hundred frames of warming up, with every
// operator new counted. Its own executable, since it replaces operator new.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/sdl/render_system.h"
#include "tests/sdl/backend_fixture.h"
#include "tests/sdl/fixture_world.h"

namespace {
std::atomic<long> g_news{0};
std::atomic<bool> g_counting{false};
}  // namespace

void* operator new(std::size_t n) {
    if (g_counting) ++g_news;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace gb {
namespace {

class RenderAllocation : public test::BackendTest {};

TEST_F(RenderAllocation, SteadyFramesAllocateNothing) {
    open(960, 540);
    ASSERT_TRUE(opened) << open_error;
    test::FixtureWorld fixture;
    ASSERT_TRUE(fixture.load());
    backend->attach(fixture.world);
    ::testing::internal::CaptureStderr();  // the missing picture's one line
    auto frame = [&] {
        backend->pump(fixture.world.input());
        fixture.world.step(1.0 / 60);
        backend->present();
    };
    for (int i = 0; i < 100; ++i) frame();
    g_counting = true;
    for (int i = 0; i < 100; ++i) frame();
    g_counting = false;
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(g_news.load(), 0);
    backend->close();
}

}  // namespace
}  // namespace gb
