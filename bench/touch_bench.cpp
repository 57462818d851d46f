// What overlap areas and pointer routing add to a frame: World::step over 500
// areas (boxes, circles, hexagons) of which 100 move with kinematic bodies and
// 10 fall as dynamic ones (or, resting, only the 10 fall). The floor is World::step on an empty world. The
// last lines print each case as a ratio of the floor; every case also reports
// heap allocations per frame in the steady state (the goal is none).
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "bench/alloc_count.h"
#include "bench/ratio_reporter.h"
#include "platform/engine/area.h"
#include "platform/engine/overlap_system.h"
#include "platform/engine/pointer_system.h"
#include "platform/engine/registry.h"
#include "platform/engine/visuals.h"
#include "platform/engine/world.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kAreas = 500;
constexpr int kMovers = 100;
constexpr int kFallers = 10;

struct Scene {
    enum class Bodies { Some, All };

    gb::ScriptRegistry registry;
    gb::World world{registry};
    gb::OverlapSystem overlaps;
    gb::PointerSystem pointer;
    std::vector<gb::GameObject*> movers;
    std::vector<gb::Vec3> homes;
    std::vector<gb::GameObject*> fallers;
    double t = 0;

    Scene(bool with_overlaps, bool with_pointer, Bodies bodies) {
        if (with_pointer) world.add_system(pointer);
        if (with_overlaps) world.add_system(overlaps);
        const std::vector<gb::Vec2> hexagon = {{0.5f, 0},  {0.25f, 0.43f},   {-0.25f, 0.43f},
                                               {-0.5f, 0}, {-0.25f, -0.43f}, {0.25f, -0.43f}};
        // A 25 x 20 grid, 1.6 units apart: neighbours overlap only when one moves.
        for (int i = 0; i < kAreas; ++i) {
            std::string name = "a";  // appended, not operator+: GCC 12 -O3 warns falsely on that
            name += std::to_string(i);
            gb::GameObject& o = world.create(std::move(name));
            gb::Vec3 at{(i % 25 - 12) * 1.6f, (i / 25 - 10) * 1.6f, 0};
            o.set_position(at);
            o.add<gb::Sprite>().order = i % 3;
            switch (i % 3) {
                case 0:
                    o.add<gb::Area>(gb::Area::box({1, 1}));
                    break;
                case 1:
                    o.add<gb::Area>(gb::Area::circle(0.5f));
                    break;
                default:
                    o.add<gb::Area>(gb::Area::polygon(hexagon));
                    break;
            }
            bool mover = i % (kAreas / kMovers) == 0;
            bool faller = !mover && i % (kAreas / kFallers) == 1;
            if (mover || faller || bodies == Bodies::All) {
                auto& b = o.add<gb::Body>();
                if (faller) b.type = gb::BodyType::Dynamic;
            }
            if (mover) {
                movers.push_back(&o);
                homes.push_back(at);
            }
            if (faller) fallers.push_back(&o);
        }
        world.input().pointer = {500, 300};
        world.input().pointer_present = true;
    }

    void frame() {
        t += kFrame;
        for (size_t i = 0; i < movers.size(); ++i) {
            float phase = static_cast<float>(t) * 2 + static_cast<float>(i);
            movers[i]->set_position(homes[i] + gb::Vec3{std::cos(phase), std::sin(phase), 0} * 1.2f);
        }
        for (auto* f : fallers)
            if (f->position().y < -20) {  // back to the top, at rest
                f->set_position({f->position().x, 16, 0});
                f->get<gb::Body>()->velocity = {0, 0};
            }
        world.step(kFrame);
        world.input().begin_frame();
    }
};

void run(benchmark::State& state, Scene& scene) {
    for (int i = 0; i < 240; ++i) scene.frame();  // past the first pairs and the first falls
    const long before = bench_allocations();
    for (auto _ : state) scene.frame();
    report_allocations_per_frame(state, before);
    state.counters["pairs"] = static_cast<double>(scene.overlaps.pair_count());
}

void BM_EmptyStep(benchmark::State& state) {
    gb::ScriptRegistry registry;
    gb::World world(registry);
    const long before = bench_allocations();
    for (auto _ : state) world.step(kFrame);
    report_allocations_per_frame(state, before);
}

// The same objects, moved the same way, with no system looking at them.
void BM_AreasWithoutSystems(benchmark::State& state) {
    Scene s(false, false, Scene::Bodies::Some);
    run(state, s);
}

void BM_Overlap500(benchmark::State& state) {
    Scene s(true, false, Scene::Bodies::Some);
    run(state, s);
}

// Every area carries a body.
void BM_Overlap500AllBodies(benchmark::State& state) {
    Scene s(true, false, Scene::Bodies::All);
    run(state, s);
}

// The kinematic bodies stand still; only the 10 dynamic ones fall.
void BM_Overlap500Resting(benchmark::State& state) {
    Scene s(true, false, Scene::Bodies::Some);
    s.movers.clear();
    run(state, s);
}

// Hovering: one hit test over the 500 objects every frame.
void BM_Pointer500(benchmark::State& state) {
    Scene s(false, true, Scene::Bodies::Some);
    run(state, s);
}

BENCHMARK(BM_EmptyStep);
BENCHMARK(BM_AreasWithoutSystems)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Overlap500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Overlap500AllBodies)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Overlap500Resting)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Pointer500)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    std::vector<gb::bench::Ratio> ratios;
    for (const char* c : {"BM_AreasWithoutSystems", "BM_Overlap500", "BM_Overlap500AllBodies",
                          "BM_Overlap500Resting", "BM_Pointer500"})
        ratios.push_back({c, "BM_EmptyStep", gb::bench::Clock::Real});
    return gb::bench::run_benchmarks_with_ratios(argc, argv, ratios, /*interleave=*/false);
}
