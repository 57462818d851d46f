#pragma once
// Where this run keeps the user's data and finds the game's assets, for
// scripts that keep files of their own (a download cache) or open an asset
// file themselves (a video). A world without it has neither: such scripts
// keep nothing and show only what needs no file.
#include <filesystem>

#include "platform/engine/system.h"
#include "platform/engine/world.h"

namespace gb {

class AppFolders : public System {
public:
    AppFolders(std::filesystem::path data_dir, std::filesystem::path assets_dir)
        : data(std::move(data_dir)), assets(std::move(assets_dir)) {}
    static const AppFolders* of(const World& world) { return world.system<AppFolders>(); }

    std::filesystem::path data;    // empty: nothing is kept
    std::filesystem::path assets;  // empty: no asset files
};

inline std::filesystem::path data_folder(const World& world) {
    const AppFolders* f = AppFolders::of(world);
    return f ? f->data : std::filesystem::path();
}
inline std::filesystem::path assets_folder(const World& world) {
    const AppFolders* f = AppFolders::of(world);
    return f ? f->assets : std::filesystem::path();
}

}  // namespace gb
