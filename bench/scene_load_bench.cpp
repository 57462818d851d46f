// What loading a scene costs next to reading its JSON: a generated scene of
// 500 objects (10 stations x 7 shelves x 6 items, with pictures, buttons,
// scripts and references by path) built by JsonSceneSource, and loaded into a
// running world, against reading and parsing the same file with nlohmann
// alone. The last lines print the load's time as a ratio of the parse.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "bench/ratio_reporter.h"
#include "platform/data/codecs.h"
#include "platform/data/engine_codecs.h"
#include "platform/data/scene_loader.h"
#include "platform/engine/registry.h"
#include "platform/engine/script.h"
#include "platform/engine/world.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int kStations = 10, kShelves = 7, kItems = 6;
constexpr int kObjects = kStations * (1 + kShelves * (1 + kItems));
static_assert(kObjects == 500);

class Station : public gb::Script {
public:
    static void describe(gb::Describe<Station>& d) {
        d.field("title", &Station::title).field("shelves", &Station::shelves).method("Open", &Station::Open);
    }
    std::string title;
    std::vector<gb::Ref<gb::GameObject>> shelves;
    int opened = 0;
    void Open() { ++opened; }
};

class Item : public gb::Script {
public:
    static void describe(gb::Describe<Item>& d) {
        d.field("price", &Item::price)
            .field("weight", &Item::weight)
            .field("label", &Item::label)
            .field("steps", &Item::steps)
            .field("shelf", &Item::shelf)
            .field("station", &Item::station);
    }
    int price = 0;
    float weight = 0;
    std::string label;
    std::vector<int> steps;
    gb::Ref<gb::GameObject> shelf;
    gb::Ref<Station> station;
};

std::string generated_scene() {
    json objects = json::array();
    for (int s = 0; s < kStations; ++s) {
        std::string station = "station_" + std::to_string(s);
        json shelves = json::array(), shelf_paths = json::array();
        for (int h = 0; h < kShelves; ++h) {
            std::string shelf = "shelf_" + std::to_string(h);
            std::string shelf_path = station + "/" + shelf;
            shelf_paths.push_back(shelf_path);
            json items = json::array();
            for (int i = 0; i < kItems; ++i) {
                items.push_back({{"name", "item_" + std::to_string(i)},
                                 {"tag", "Ingredient"},
                                 {"position", {i * 0.5, 0.25}},
                                 {"scale", {0.8, 0.8}},
                                 {"sprite", {{"picture", "egg"}, {"order", i}}},
                                 {"scripts",
                                  {{{"class", "Item"},
                                    {"fields",
                                     {{"price", i + h},
                                      {"weight", 0.5 * i},
                                      {"label", "item " + std::to_string(i)},
                                      {"steps", {1, 2, 3}},
                                      {"shelf", shelf_path},
                                      {"station", station}}}}}}});
            }
            shelves.push_back({{"name", shelf},
                               {"position", {0, h * 1.5}},
                               {"image", {{"picture", "shelf"}, {"size", {400, 80}}}},
                               {"button", {{"target", station}, {"method", "Open"}}},
                               {"children", items}});
        }
        objects.push_back(
            {{"name", station},
             {"position", {s * 4.0, 0}},
             {"rotation", 5 * s},
             {"scripts",
              {{{"class", "Station"}, {"fields", {{"title", station}, {"shelves", shelf_paths}}}}}},
             {"children", shelves}});
    }
    return json{{"scene", "generated"}, {"objects", objects}}.dump(2);
}

// The generated scene in a scratch folder, with the registry and readers to load it.
class Fixture {
public:
    Fixture() {
        std::string pattern = (fs::temp_directory_path() / "gb-scene-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) dir_ = pattern;
        std::ofstream(dir_ / "generated.json") << generated_scene();
        std::ofstream(dir_ / "empty.json") << R"({"objects": []})";
        registry.add<Station>("Station");
        registry.add<Item>("Item");
        gb::register_engine_codecs(codecs);
        source = std::make_unique<gb::JsonSceneSource>(dir_, registry, codecs);
    }
    ~Fixture() {
        std::error_code ec;
        if (!dir_.empty()) fs::remove_all(dir_, ec);
    }
    fs::path file() const { return dir_ / "generated.json"; }

    gb::ScriptRegistry registry;
    gb::ComponentCodecs codecs;
    std::unique_ptr<gb::JsonSceneSource> source;

private:
    fs::path dir_;
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void count_objects(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * kObjects);
}

// The floor: the same file read and parsed, nothing built.
void BM_ParseJsonOnly(benchmark::State& state) {
    const fs::path file = fixture().file();
    for (auto _ : state) {
        std::ifstream in(file, std::ios::binary);
        std::string text(fs::file_size(file), '\0');
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
        json doc = json::parse(text);
        benchmark::DoNotOptimize(doc.size());
    }
    count_objects(state);
}

// The first build of the file in a run: read, parse, check, build every
// object and component, resolve every reference.
void BM_BuildSceneFirstTime(benchmark::State& state) {
    Fixture& f = fixture();
    gb::World world(f.registry);
    for (auto _ : state) {
        gb::JsonSceneSource source(f.source->dir(), f.registry, f.codecs);
        gb::SceneContent content;
        std::string error;
        if (!source.build(world, "generated", content, error)) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(content.roots.data());
    }
    count_objects(state);
}

// Building it again: the source keeps the parsed document while the file's
// bytes stay the same, so only the read and the build are left.
void BM_BuildScene(benchmark::State& state) {
    Fixture& f = fixture();
    gb::World world(f.registry);
    for (auto _ : state) {
        gb::SceneContent content;
        std::string error;
        if (!f.source->build(world, "generated", content, error)) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(content.roots.data());
    }
    count_objects(state);
}

// The whole switch: build, unload the previous scene, make everything live
// (every script gets created and shown).
void BM_LoadSceneNow(benchmark::State& state) {
    Fixture& f = fixture();
    gb::World world(f.registry);
    world.scenes().set_source(f.source.get());
    for (auto _ : state) {
        if (!world.scenes().load_now("generated")) state.SkipWithError(world.scenes().last_error().c_str());
        benchmark::DoNotOptimize(world.roots().data());
    }
    world.scenes().load_now("empty");
    count_objects(state);
}

constexpr int kRepetitions = 5;
BENCHMARK(BM_ParseJsonOnly)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);
BENCHMARK(BM_BuildSceneFirstTime)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);
BENCHMARK(BM_BuildScene)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);
BENCHMARK(BM_LoadSceneNow)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);

}  // namespace

int main(int argc, char** argv) {
    using gb::bench::Clock;
    return gb::bench::run_benchmarks_with_ratios(argc, argv,
                                                 {{"BM_BuildSceneFirstTime", "BM_ParseJsonOnly", Clock::Cpu},
                                                  {"BM_BuildScene", "BM_ParseJsonOnly", Clock::Cpu},
                                                  {"BM_LoadSceneNow", "BM_ParseJsonOnly", Clock::Cpu}},
                                                 /*interleave=*/true);
}
