// Checking a scene file of many templates, each referenced by an object's
// script, next to parsing the same file with nlohmann alone, at 10,000 and
// 50,000 templates. Duplicate names and references are found through hashed
// indexes, so the ratio to the parse stays about the same as the file grows;
// the pairwise comparison it replaced made it grow with the count.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "bench/ratio_reporter.h"
#include "platform/data/codecs.h"
#include "platform/data/scene_loader.h"
#include "platform/engine/registry.h"
#include "platform/engine/script.h"
#include "platform/engine/world.h"

namespace {

namespace fs = std::filesystem;

class Spawner : public gb::Script {
public:
    static void describe(gb::Describe<Spawner>& d) { d.field("prefab", &Spawner::prefab); }
    gb::Ref<gb::GameObject> prefab;
};

struct Fixture {
    explicit Fixture(int templates) {
        std::string pattern = (fs::temp_directory_path() / "gb-bench-tpl-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        dir = pattern;
        text = R"({"scene": "many", "objects": [)";
        for (int i = 0; i < templates; i += 10)
            text += std::string(i ? "," : "") + R"({"name": "s)" + std::to_string(i) +
                    R"(", "scripts": [{"class": "Spawner", "fields": {"prefab": "@t)" + std::to_string(i) + R"("}}]})";
        text += R"(], "templates": [)";
        for (int i = 0; i < templates; ++i)
            text += std::string(i ? "," : "") + R"({"name": "t)" + std::to_string(i) + R"(", "position": [1, 2]})";
        text += "]}";
        std::ofstream(dir / "many.json") << text;
        registry.add<Spawner>("Spawner");
        gb::register_engine_codecs(codecs);
        source = std::make_unique<gb::JsonSceneSource>(dir, registry, codecs);
    }
    ~Fixture() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path dir;
    std::string text;
    gb::ScriptRegistry registry;
    gb::ComponentCodecs codecs;
    std::unique_ptr<gb::JsonSceneSource> source;
};

Fixture& fixture(int templates) {
    static Fixture small(10000), large(50000);
    return templates == 10000 ? small : large;
}

void parse_only(benchmark::State& state, int templates) {
    Fixture& f = fixture(templates);
    for (auto _ : state) {
        std::ifstream in(f.dir / "many.json");
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        benchmark::DoNotOptimize(nlohmann::json::parse(text));
    }
}

void check_scene(benchmark::State& state, int templates) {
    Fixture& f = fixture(templates);
    for (auto _ : state) {
        gb::World scratch(f.registry);
        gb::SceneCheck c = f.source->check(scratch, "many");
        if (!c.errors.empty()) state.SkipWithError(c.errors.front().c_str());
        benchmark::DoNotOptimize(c);
    }
}

// One function per size: the ratios are kept by function name.
void BM_ParseOnly10k(benchmark::State& state) { parse_only(state, 10000); }
void BM_ParseOnly50k(benchmark::State& state) { parse_only(state, 50000); }
void BM_CheckScene10k(benchmark::State& state) { check_scene(state, 10000); }
void BM_CheckScene50k(benchmark::State& state) { check_scene(state, 50000); }

constexpr int kRepetitions = 3;
BENCHMARK(BM_ParseOnly10k)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);
BENCHMARK(BM_ParseOnly50k)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);
BENCHMARK(BM_CheckScene10k)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);
BENCHMARK(BM_CheckScene50k)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);

}  // namespace

int main(int argc, char** argv) {
    using gb::bench::Clock;
    return gb::bench::run_benchmarks_with_ratios(
        argc, argv,
        {{"BM_CheckScene10k", "BM_ParseOnly10k", Clock::Cpu}, {"BM_CheckScene50k", "BM_ParseOnly50k", Clock::Cpu}},
        /*interleave=*/true);
}
