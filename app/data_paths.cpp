/*
 * Works out the scene and asset folders from the options or from the binary's place, tidies the
 * paths and checks that both are folders. The text for the default data folder is built separately
 * from environment variables and touches no disk.
 */
#include "app/data_paths.h"

#include <SDL.h>

#include <cstdlib>
#include <tuple>

#include "app/options.h"

namespace fs = std::filesystem;

fs::path executable_dir() {
    std::error_code ec;
    // On Linux this link names the running binary. Where it cannot be read, SDL's base path stands
    // in, a string that has to be freed with SDL_free.
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && !self.empty()) return self.parent_path();
    if (char* base = SDL_GetBasePath()) {
        fs::path dir = base;
        SDL_free(base);
        return dir;
    }
    return {};
}

namespace {

bool is_dir(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

}  // namespace

bool find_data_paths(const AppOptions& options, DataPaths& out, std::string& error) {
    // If the binary's folder is unknown, this becomes a path relative to the working directory.
    const fs::path share = executable_dir() / ".." / "share" / "glimmerbake";
    out.scenes = options.scenes_dir.empty() ? share / "scenes" : fs::path(options.scenes_dir);
    out.assets = options.assets_dir.empty() ? share / "assets" : fs::path(options.assets_dir);
    std::error_code ec;
    // weakly_canonical resolves ".." and links even if the last parts do not exist, so a missing
    // folder still gets a readable message: /opt/g/bin/../share becomes /opt/g/share. On an error
    // the path stays as it was.
    for (fs::path* p : {&out.scenes, &out.assets})
        if (auto canonical = fs::weakly_canonical(*p, ec); !ec) *p = canonical;
    for (const auto& [path, what, option] : {std::tuple{out.scenes, "scenes", "--scenes-dir"},
                                              std::tuple{out.assets, "assets", "--assets-dir"}}) {
        if (!is_dir(path)) {
            error = std::string("cannot find the game's ") + what + " at " + path.string() + "; give their folder with " +
                    option;
            return false;
        }
    }
    return true;
}

std::string default_data_dir_text() {
    // SDL's folder for the game's own files, which it makes on first use.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return (fs::path(xdg) / "Glimmerbake" / "Glimmerbake").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".local" / "share" / "Glimmerbake" / "Glimmerbake").string();
    return "the user data folder";
}
