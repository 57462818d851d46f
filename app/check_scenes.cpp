/*
 * Checks the listed scene names against the scene files, then builds the scenes found and prints
 * their errors and missing assets as it goes. Both passes add to one count, which is printed at
 * the end and returned.
 */
#include "app/check_scenes.h"

#include <ostream>

#include "platform/data/scene_loader.h"
#include "platform/engine/world.h"
#include "platform/sdl/missing_assets.h"

int check_all_scenes(gb::JsonSceneSource& source, const gb::ScriptRegistry& registry,
                     const std::filesystem::path& assets_dir, std::ostream& out) {
    int problems = 0;
    auto names = source.all_scene_files();
    for (const auto& listed : source.scene_list())
        if (!source.has_scene(listed)) {
            out << "scenes/scene_list.txt: lists \"" << listed << "\", which has no scene file\n";
            ++problems;
        }
    for (const auto& name : names) {
        if (!source.has_scene(name)) continue;
        // A new world for each scene keeps what one scene built out of the check of the next.
        gb::World scratch(registry);  // nothing runs: built objects never go live
        gb::SceneCheck c = source.check(scratch, name);
        for (auto& e : c.errors) out << e << "\n";
        problems += static_cast<int>(c.errors.size());
        // Assets are looked up scene by scene, so a file missing from two scenes counts as two
        // problems.
        for (auto& m : gb::missing_assets(c.assets, assets_dir)) {
            out << m << "\n";
            ++problems;
        }
    }
    out << names.size() << " scene(s) checked, " << problems << " problem(s)\n";
    return problems;
}
