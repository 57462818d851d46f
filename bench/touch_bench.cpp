// What overlap areas and pointer routing add to a frame: World::step over 500
// areas (boxes, circles, hexagons) of which 100 move with kinematic bodies and
// 10 fall as dynamic ones (or, resting, only the 10 fall). The floor is World::step on an empty world. The
// last lines print each case as a ratio of the floor; every case also reports
// heap allocations per frame in the steady state (the goal is none).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "platform/engine/area.h"
#include "platform/engine/overlap_system.h"
#include "platform/engine/pointer_system.h"
#include "platform/engine/registry.h"
#include "platform/engine/visuals.h"
#include "platform/engine/world.h"

namespace {
std::atomic<long> g_allocs{0};
}

// Counts every heap allocation. Out of line, so the compiler never pairs a
// call site's new with the free inside delete.
[[gnu::noinline]] void* operator new(std::size_t n) {
    g_allocs.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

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
    long before = g_allocs.load();
    for (auto _ : state) scene.frame();
    state.counters["allocs_per_frame"] =
        static_cast<double>(g_allocs.load() - before) / static_cast<double>(state.iterations());
    state.counters["pairs"] = static_cast<double>(scene.overlaps.pair_count());
}

void BM_EmptyStep(benchmark::State& state) {
    gb::ScriptRegistry registry;
    gb::World world(registry);
    long before = g_allocs.load();
    for (auto _ : state) world.step(kFrame);
    state.counters["allocs_per_frame"] =
        static_cast<double>(g_allocs.load() - before) / static_cast<double>(state.iterations());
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

// Prints as usual and remembers each benchmark's mean time per iteration.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            Mean& m = means_[run.run_name.function_name];
            m.total += run.GetAdjustedRealTime() * multiplier(run.time_unit);
            ++m.count;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void print_ratios() const {
        const double floor = mean("BM_EmptyStep");
        if (floor <= 0) return;
        for (auto& [name, m] : means_)
            if (name != "BM_EmptyStep" && m.count > 0)
                std::printf("%s / EmptyStep: %.0fx\n", name.c_str() + 3, m.total / m.count / floor);
    }

private:
    struct Mean {
        double total = 0;  // nanoseconds
        int count = 0;
    };
    static double multiplier(benchmark::TimeUnit u) {
        switch (u) {
            case benchmark::kSecond:
                return 1e9;
            case benchmark::kMillisecond:
                return 1e6;
            case benchmark::kMicrosecond:
                return 1e3;
            default:
                return 1;
        }
    }
    double mean(const std::string& name) const {
        auto it = means_.find(name);
        return it == means_.end() || it->second.count == 0 ? 0.0 : it->second.total / it->second.count;
    }
    std::map<std::string, Mean> means_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.print_ratios();
    benchmark::Shutdown();
    return 0;
}
