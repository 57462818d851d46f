#pragma once
// --check-scenes: builds every scene file without running it and reports
// every error and every asset name that no file provides.
#include <filesystem>
#include <iosfwd>

namespace gb {
class JsonSceneSource;
class ScriptRegistry;
}  // namespace gb

// Returns the number of problems found (0: all scenes are valid).
int check_all_scenes(gb::JsonSceneSource& source, const gb::ScriptRegistry& registry,
                     const std::filesystem::path& assets_dir, std::ostream& out);
