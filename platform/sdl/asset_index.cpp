/*
 * Scans the asset folders once, at construction, and answers lookups from tables afterwards. Each
 * folder is listed in sorted order and its files are added one extension after another; the first
 * file to claim a key keeps it, so the order of adding decides which one wins. Lookups return
 * pointers into the tables, so they last only until the index is destroyed or assigned to.
 */
#include "platform/sdl/asset_index.h"

#include <algorithm>
#include <vector>

namespace gb {

namespace fs = std::filesystem;

namespace {

// The dot stays in the result, and DOOR.PNG gives ".png".
std::string lower_extension(const fs::path& p) {
    std::string e = p.extension().string();
    std::transform(e.begin(), e.end(), e.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return e;
}

// Regular files under `dir`, sorted, so that which file wins a shared name never
// depends on the directory order of the file system.
std::vector<fs::path> files_under(const fs::path& dir) {
    std::vector<fs::path> out;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return out;
    // Errors go into ec instead of being thrown; one that stops the walk leaves the files found so
    // far.
    for (fs::recursive_directory_iterator it(dir, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file(ec)) out.push_back(it->path());
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Files of a preferred extension are added first so they shadow the others.
void add_ranked(std::map<std::string, fs::path, std::less<>>& table, const std::vector<fs::path>& files,
                std::initializer_list<const char*> extensions, auto key_of) {
    // emplace does not replace a key: with door.png and door.svg, the .svg pass adds door and the
    // .png pass leaves it alone.
    for (const char* ext : extensions)
        for (auto& f : files)
            if (lower_extension(f) == ext) table.emplace(key_of(f), f);
}

template <class Table>
const fs::path* lookup(const Table& t, std::string_view name) {
    auto it = t.find(name);
    return it == t.end() ? nullptr : &it->second;
}

}  // namespace

bool AssetIndex::is_svg(const fs::path& p) { return lower_extension(p) == ".svg"; }

AssetIndex::AssetIndex(const fs::path& assets_dir) : dir_(assets_dir) {
    auto stem = [](const fs::path& f) { return f.stem().string(); };

    add_ranked(pictures_, files_under(dir_ / "pictures"), {".svg", ".png"}, stem);
    add_ranked(fonts_, files_under(dir_ / "fonts"), {".ttf", ".otf"}, stem);

    const fs::path sounds = dir_ / "sounds";
    auto sound_files = files_under(sounds);
    add_ranked(sounds_by_path_, sound_files, {".ogg", ".wav"}, [&](const fs::path& f) {
        // sounds/Sound/click3.ogg gets the key Sound/click3. generic_string writes forward slashes
        // on Windows too.
        return f.lexically_relative(sounds).replace_extension().generic_string();
    });
    add_ranked(sounds_by_stem_, sound_files, {".ogg", ".wav"}, stem);
}

const fs::path* AssetIndex::picture(std::string_view name) const { return lookup(pictures_, name); }

const fs::path* AssetIndex::font(std::string_view name) const { return lookup(fonts_, name); }

const fs::path* AssetIndex::sound(std::string_view name) const {
    if (auto* p = lookup(sounds_by_path_, name)) return p;
    // A name with a folder has to match in full; only a bare one may fall back to the stem.
    if (name.find('/') != std::string_view::npos) return nullptr;
    return lookup(sounds_by_stem_, name);
}

}  // namespace gb
