#pragma once
// The game as the scene benchmarks run it: the real scripts and scene files,
// a 1280x720 window without sound, vsync or frame limit, and a world with the
// engine systems, a store and the pictures' declared sizes attached.
//   gb::bench::GameSetup game(data_dir);
//   if (!game.open(error)) ...
//   { gb::bench::GameWorld w(game); ...w.world...; w.close(); }
#include <string>

#include "platform/data/codecs.h"
#include "platform/data/scene_loader.h"
#include "platform/engine/engine_systems.h"
#include "platform/engine/registry.h"
#include "platform/engine/world.h"
#include "platform/sdl/declared_picture_sizes.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/store/sqlite_store.h"

namespace gb::bench {

inline constexpr int kGameW = 1280, kGameH = 720;

struct GameSetup {
    // `data_dir`: the store's folder.
    explicit GameSetup(const std::string& data_dir);
    bool open(std::string& error) { return backend.open(options, error); }

    ScriptRegistry registry;
    ComponentCodecs codecs;
    JsonSceneSource source;
    SdlBackend backend;
    BackendOptions options;
};

struct GameWorld {
    explicit GameWorld(GameSetup& game);
    // Closes first if not yet closed: the backend must not outlive the world it draws.
    ~GameWorld();
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;
    // Stores what the scene saved and closes the window (the world still stands).
    void close();

    GameSetup& game;
    SqliteStore store;
    EngineSystems systems;
    DeclaredPictureSizes sizes;
    World world;

private:
    bool closed_ = false;
};

}  // namespace gb::bench
