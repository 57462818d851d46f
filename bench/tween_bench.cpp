// What a thousand running tweens add to a frame: World::step with 1,000
// objects each carrying an endless tween (moves, scales, turns, fills,
// colours, jumps and paths, under a turned parent), next to World::step of
// an empty world and of the same 1,000 objects without tweens. The last lines
// print the tweened frame as a ratio of each, so the number means the same
// on a fast machine and a slow one.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/ratio_reporter.h"
#include "platform/engine/object.h"
#include "platform/engine/registry.h"
#include "platform/engine/tween.h"
#include "platform/engine/visuals.h"
#include "platform/engine/world.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kTweens = 1000;

struct Scene {
    gb::ScriptRegistry registry;
    gb::TweenSystem tweens;
    gb::World world{registry};
    std::vector<gb::GameObject*> objs;

    explicit Scene(bool with_objects) {
        world.add_system(tweens);
        if (!with_objects) return;
        gb::GameObject& root = world.create("root");
        root.set_rotation(30);
        for (int i = 0; i < kTweens; ++i) {
            gb::GameObject& o = world.create("o", &root);
            o.set_position({float(i % 40), float(i / 40), 0});
            o.add<gb::UiImage>();
            o.add<gb::Sprite>();
            objs.push_back(&o);
        }
    }

    void start_tweens() {
        using gb::LoopMode;
        for (int i = 0; i < kTweens; ++i) {
            gb::GameObject& o = *objs[i];
            const double d = 0.5 + 0.01 * (i % 17);
            // clang-format off
            switch (i % 8) {
                case 0:
                    gb::tween::move(o, {0, 0, 0}, d).loop(LoopMode::PingPong);
                    break;
                case 1:
                    gb::tween::move_local_x(o, -3, d).ease(gb::Ease::OutBounce).loop(LoopMode::Restart);
                    break;
                case 2:
                    gb::tween::scale(o, gb::Vec2{1.1f, 1.1f}, d)
                        .ease(gb::Ease::OutElastic)
                        .loop(LoopMode::PingPong);
                    break;
                case 3:
                    gb::tween::rotate(o, 5, d).loop(LoopMode::PingPong);
                    break;
                case 4:
                    gb::tween::fill(*o.get<gb::UiImage>(), 0, d).loop(LoopMode::PingPong);
                    break;
                case 5:
                    gb::tween::alpha(*o.get<gb::Sprite>(), 0, d).loop(LoopMode::PingPong);
                    break;
                case 6:
                    gb::tween::jump(o, {2, 2, 0}, 1, 2, d).loop(LoopMode::PingPong);
                    break;
                case 7:
                    gb::tween::path_local(o, {gb::Vec3{1, 0, 0}, gb::Vec3{1, 1, 0}}, d)
                        .loop(LoopMode::Restart);
                    break;
            }
            // clang-format on
        }
    }
};

void run_frames(benchmark::State& state, Scene& s) {
    for (int i = 0; i < 60; ++i) s.world.step(kFrame);  // past every tween's start
    for (auto _ : state) s.world.step(kFrame);
    state.SetItemsProcessed(state.iterations());
}

// The floor: a frame of a world with nothing in it.
void BM_EmptyStep(benchmark::State& state) {
    Scene s(false);
    run_frames(state, s);
}

void BM_ObjectsNoTweens(benchmark::State& state) {
    Scene s(true);
    run_frames(state, s);
}

void BM_ThousandTweens(benchmark::State& state) {
    Scene s(true);
    s.start_tweens();
    run_frames(state, s);
    if (s.tweens.active_count() != kTweens) state.SkipWithError("tweens ended early");
}

BENCHMARK(BM_EmptyStep);
BENCHMARK(BM_ObjectsNoTweens);
BENCHMARK(BM_ThousandTweens);

}  // namespace

int main(int argc, char** argv) {
    using gb::bench::Clock;
    return gb::bench::run_benchmarks_with_ratios(argc, argv,
                                                 {{"BM_ThousandTweens", "BM_EmptyStep", Clock::Real},
                                                  {"BM_ThousandTweens", "BM_ObjectsNoTweens", Clock::Real}},
                                                 /*interleave=*/false);
}
