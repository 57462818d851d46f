// The animation step allocates nothing once it has warmed up: a thousand
// tweens of every kind, looping and calling back, plus a chain of short
// tweens that each start the next one from their completion call.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <vector>

#include "platform/engine/visuals.h"
#include "tests/tween/tween_fixture.h"

namespace {
bool g_counting = false;
long g_allocations = 0;
}  // namespace

void* operator new(std::size_t n) {
    if (g_counting) ++g_allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace gb::test {
namespace {

class TweenAllocTest : public TweenTest {
protected:
    // Animation steps alone, so that only the tweens are measured.
    long allocations_over(int frames) {
        g_allocations = 0;
        g_counting = true;
        for (int i = 0; i < frames; ++i) tweens.on_animate(world, kFrame);
        g_counting = false;
        return g_allocations;
    }

    void relay(GameObject& o) {
        const float to = o.position().x > 0 ? -1.0f : 1.0f;
        tween::move_x(o, to, 0.1).on_complete([this, &o] {
            ++relays_;
            relay(o);
        });
    }

    int relays_ = 0;
};

TEST_F(TweenAllocTest, SteadyStateAllocatesNothing) {
    GameObject& root = make("root", {1, 2, 0});
    root.set_rotation(30);
    std::vector<GameObject*> objs;
    for (int i = 0; i < 1000; ++i) objs.push_back(&make("o", {float(i % 10), float(i / 10), 0}, &root));
    int legs = 0;
    for (int i = 0; i < 1000; ++i) {
        GameObject& o = *objs[i];
        const double d = 0.2 + 0.01 * (i % 13);
        // clang-format off
        switch (i % 10) {
            case 0: tween::move(o, {0, 0, 0}, d).loop(LoopMode::PingPong).on_step([&legs] { ++legs; }); break;
            case 1: tween::move_local_y(o, 3, d).ease(Ease::OutBounce).loop(LoopMode::Restart); break;
            case 2: tween::scale(o, Vec2{1.2f, 0.8f}, d).ease(Ease::OutElastic).loop(LoopMode::PingPong); break;
            case 3: tween::rotate(o, -1080, 90).speed_based().loop(LoopMode::Restart); break;
            case 4: tween::fill(o.add<UiImage>(), 0, d).loop(LoopMode::PingPong); break;
            case 5: tween::alpha(o.add<Sprite>(), 0.2f, d).ease(Ease::InOutSine).loop(LoopMode::PingPong); break;
            case 6: tween::jump(o, {5, 5, 0}, 1, 3, d).loop(LoopMode::PingPong); break;
            case 7: tween::path_local(o, {Vec3{1, 1, 0}, Vec3{2, 0, 0}, Vec3{0, 0, 0}}, d).loop(LoopMode::Restart); break;
            case 8: tween::color(o.add<Text>(), {1, 0, 0, 1}, d).delay(0.3).loop(LoopMode::PingPong); break;
            case 9: relay(o); break;
        }
        // clang-format on
    }
    allocations_over(120);  // warm-up: storage grows to its peak
    const int relays_before = relays_;
    EXPECT_EQ(allocations_over(600), 0);
    EXPECT_GT(relays_, relays_before + 1000);  // the chains kept starting tweens throughout
    EXPECT_GT(legs, 1000);
    EXPECT_EQ(tweens.active_count(), 1000u);
}

TEST(TweenAllocCounter, SeesAnAllocation) {
    g_allocations = 0;
    g_counting = true;
    auto* p = new std::vector<int>(100);
    g_counting = false;
    delete p;
    EXPECT_GE(g_allocations, 2);
}

}  // namespace
}  // namespace gb::test
