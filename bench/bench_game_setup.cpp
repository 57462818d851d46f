/*
 * Ties the game's scripts, codecs, scene files and store to a world and an SDL window. A GameWorld
 * borrows its GameSetup by reference, registry and backend included, so the setup must outlive it.
 */
#include "bench/bench_game_setup.h"

#include "app/game_scripts.h"

namespace gb::bench {

namespace {

SdlOptions bench_sdl_options() {
    SdlOptions so;
    so.audio = false;
    so.vsync = false;
    so.frame_limit = 0;
    return so;
}

}  // namespace

GameSetup::GameSetup(const std::string& data_dir)
    : source(std::filesystem::path(GB_SOURCE_DIR) / "scenes", registry, codecs), backend(bench_sdl_options()) {
    register_game_scripts(registry);
    register_engine_codecs(codecs);
    options.width = kGameW;
    options.height = kGameH;
    options.assets_dir = (std::filesystem::path(GB_SOURCE_DIR) / "assets").string();
    options.data_dir = data_dir;
}

GameWorld::GameWorld(GameSetup& g)
    : game(g), store(g.options.data_dir), sizes(std::filesystem::path(GB_SOURCE_DIR) / "assets"), world(g.registry) {
    world.set_store(&store);
    world.scenes().set_source(&game.source);
    systems.attach(world);
    game.backend.attach(world);
    world.add_system(sizes);
}

// Runs before the members are destroyed, so store and world still exist while close() works.
GameWorld::~GameWorld() { close(); }

void GameWorld::close() {
    // An explicit close() followed by the destructor flushes and closes once.
    if (closed_) return;
    closed_ = true;
    store.flush();
    game.backend.close();
}

}  // namespace gb::bench
