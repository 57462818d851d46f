#pragma once
// Scenes from JSON files: scenes/<name>.json, shared templates in
// scenes/templates/<name>.json, build order in scenes/scene_list.txt.
//
// Two phases: every object is created first, then object references (paths
// such as "Canvas/panel/btn", or "@coin" for a template) are resolved and
// script fields assigned. Any error fails the whole build with messages like
//   scenes/cake_mixing.json: object "bowl" > cake_Controler_MN.hand: no object "hnd"
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/codecs.h"
#include "platform/data/context.h"
#include "platform/engine/scenes.h"

namespace gb {

class ScriptRegistry;

struct SceneCheck {
    std::string scene;
    std::vector<std::string> errors;
    std::vector<AssetUse> assets;
};

class JsonSceneSource : public SceneSource {
public:
    JsonSceneSource(std::filesystem::path dir, const ScriptRegistry& registry, const ComponentCodecs& codecs);

    std::vector<std::string> scene_list() const override;
    bool has_scene(std::string_view name) const override;
    bool build(World& world, std::string_view name, SceneContent& out, std::string& error) override;

    // Builds a scene in `world` without running anything, collecting every error.
    SceneCheck check(World& world, std::string_view name);
    // Every scene file in the folder (scene_list order first, then the rest).
    std::vector<std::string> all_scene_files() const;
    // A file of scene data given by path (used for fixtures and --check-scenes).
    SceneCheck build_file(World& world, const std::filesystem::path& file, SceneContent& out);

    const std::filesystem::path& dir() const { return dir_; }

    // Scene names are plain file stems: letters, digits, '_', '-', ' ', '.', not starting with '.'.
    static bool valid_scene_name(std::string_view name);

private:
    std::shared_ptr<GameObject> shared_template(World& world, const std::string& name, DataContext& ctx);
    SceneCheck build_scene_file(World& world, const std::filesystem::path& file, SceneContent& out,
                                bool collect_assets);

    // A scene file's parsed document, kept while the file's bytes stay the
    // same (compared whole, so a rewritten fixture is never served stale): the
    // game goes back to scenes, a new order to the order scene. The document
    // has passed the number check; a build reads it, never changes it.
    struct ParsedFile {
        std::string text;
        nlohmann::json doc;
        uint64_t last_use = 0;
        ~ParsedFile();
    };
    // Up to this much scene text (every packaged scene fits), least recently
    // used out first; a bigger file is parsed for its build alone.
    static constexpr size_t kParsedBytes = 4u << 20;
    const nlohmann::json& keep_parsed(const std::string& key, std::string text, nlohmann::json doc);

    std::filesystem::path dir_;
    const ScriptRegistry& registry_;
    const ComponentCodecs& codecs_;
    // Shared templates are loaded once and live for the run, like other assets.
    std::map<std::string, std::shared_ptr<GameObject>, std::less<>> shared_templates_;
    std::map<std::string, std::shared_ptr<GameObject>, std::less<>> loading_templates_;
    std::map<std::string, ParsedFile, std::less<>> parsed_;
    size_t parsed_bytes_ = 0;
    uint64_t uses_ = 0;
};

}  // namespace gb
