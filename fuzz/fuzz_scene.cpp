// libFuzzer target: the scene loader and checker on the game's own registry.
// Each input is a scene file next to the real shared templates; it is checked
// as --check-scenes does, then, when it passes, loaded and run for a few frames.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/game_scripts.h"
#include "platform/data/codecs.h"
#include "platform/data/scene_loader.h"
#include "platform/engine/registry.h"
#include "platform/engine/world.h"
#include "platform/store/memory_store.h"

namespace {

namespace fs = std::filesystem;

struct Setup {
    fs::path dir;
    gb::ScriptRegistry registry;
    gb::ComponentCodecs codecs;
    std::unique_ptr<gb::JsonSceneSource> source;

    Setup() {
        dir = fs::temp_directory_path() / ("gb-fuzz-scene-" + std::to_string(getpid()));
        fs::create_directories(dir);
        std::error_code ec;
        fs::create_directory_symlink(fs::path(GB_SOURCE_DIR) / "scenes/templates", dir / "templates", ec);
        register_game_scripts(registry);
        gb::register_engine_codecs(codecs);
        source = std::make_unique<gb::JsonSceneSource>(dir, registry, codecs);
    }
};

Setup& setup() {
    static Setup s;
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Setup& s = setup();
    {
        std::ofstream out(s.dir / "fuzzed.json", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    gb::World scratch(s.registry);
    const gb::SceneCheck check = s.source->check(scratch, "fuzzed");
    if (!check.errors.empty()) return 0;

    gb::MemoryStore store;
    gb::World world(s.registry);
    world.set_store(&store);
    world.scenes().set_source(s.source.get());
    if (world.scenes().load_now("fuzzed"))
        for (int i = 0; i < 3; ++i) world.step(1.0 / 60);
    return 0;
}
