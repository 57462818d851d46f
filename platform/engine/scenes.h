#pragma once
// Loading scenes by name or build index, now or in the background.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gb {

class World;
class GameObject;

// The objects of a scene, built but not yet part of the running tree.
struct SceneContent {
    std::vector<std::shared_ptr<GameObject>> roots;
    // Templates the scene copies at run time; they live as long as the scene.
    std::vector<std::shared_ptr<GameObject>> templates;
};

// Where scenes come from (the scene-data loader implements this).
class SceneSource {
public:
    virtual ~SceneSource() = default;
    // Scene names in build order; a scene's build index is its place here.
    virtual std::vector<std::string> scene_list() const = 0;
    virtual bool has_scene(std::string_view name) const = 0;
    // Builds the scene; on failure returns false with a message naming file and object.
    virtual bool build(World& world, std::string_view name, SceneContent& out, std::string& error) = 0;
};

// A background load. progress() climbs to 0.9 while loading and stays there
// until allow_activation is set; the switch happens at the end of that frame.
class AsyncLoad {
public:
    float progress() const { return progress_; }
    bool is_done() const { return done_; }
    bool failed() const { return failed_; }
    const std::string& scene() const { return scene_; }
    // Built and waiting to take over: its objects, not yet live (renderers
    // look at them to prepare the scene's pictures ahead of the switch).
    bool built() const { return built_ && !done_; }
    const SceneContent& content() const { return content_; }
    bool allow_activation = false;

private:
    friend class SceneDirector;
    std::string scene_;
    float progress_ = 0;
    bool built_ = false;
    bool done_ = false;
    bool failed_ = false;
    SceneContent content_;
};

class SceneDirector {
public:
    explicit SceneDirector(World& world) : world_(world) {}

    void set_source(SceneSource* source) { source_ = source; }
    SceneSource* source() const { return source_; }

    // Requests a switch at the end of this frame. An unknown name (or index) is
    // reported on stderr and returns false; the current scene stays.
    bool load(std::string_view name);
    bool load(int build_index);
    // Starts a background load; nullptr (and a message) for an unknown scene.
    std::shared_ptr<AsyncLoad> load_async(std::string_view name);
    std::shared_ptr<AsyncLoad> load_async(int build_index);

    // Builds and switches at once, outside the frame loop (start-up, tests).
    bool load_now(std::string_view name);

    const std::string& current() const { return current_; }
    // The last scene asked for by name or index (load, load_async, load_now),
    // whether or not it could be loaded: what a step meant to move on to.
    const std::string& last_requested() const { return last_requested_; }
    // How many scene switches have happened (a reload of the same scene counts).
    uint64_t switch_count() const { return switches_; }
    int current_index() const;
    std::string name_of(int build_index) const;

    // Failed lookups and loads are printed here as "trace: ..." when set.
    bool trace = false;
    const std::string& last_error() const { return last_error_; }

    // Background loads under way or waiting to take over.
    const std::vector<std::shared_ptr<AsyncLoad>>& background_loads() const { return background_; }

    // Frame hooks, called by the world.
    void advance_background_loads();
    void apply_pending();
    bool has_pending() const { return !pending_.empty(); }
    // Scenes asked for since the last call that could not be loaded (unknown,
    // missing or broken), each reported once when it failed.
    std::vector<std::string> take_failures() { return std::exchange(failures_, {}); }
    // How many requests have failed in this run.
    uint64_t failure_count() const { return failure_count_; }

private:
    bool check(std::string_view name);
    void report(const std::string& message);
    void failed(std::string_view scene);
    bool switch_to(const std::string& name, SceneContent content);

    World& world_;
    SceneSource* source_ = nullptr;
    std::string current_;
    uint64_t switches_ = 0;
    std::string pending_;
    std::vector<std::shared_ptr<AsyncLoad>> background_;
    SceneContent current_content_;
    std::string last_error_;
    std::string last_requested_;
    std::vector<std::string> failures_;
    uint64_t failure_count_ = 0;
};

}  // namespace gb
