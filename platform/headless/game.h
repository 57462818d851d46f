#pragma once
// The headless test driver: a whole game (registry, scenes, store, engine
// services) stepped frame by frame at a fixed 1/60 s.
//
//   gb::Game g(opts);
//   g.load("cake_mixing");
//   g.drag("milk_pack", "bowl");
//   g.run_for(4.0);
//   EXPECT_TRUE(g.find("butter"));
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/engine_systems.h"
#include "platform/engine/host.h"
#include "platform/engine/pointer_system.h"
#include "platform/engine/registry.h"
#include "platform/engine/world.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/play_script.h"
#include "platform/services/ads.h"
#include "platform/services/app_folders.h"

namespace gb {

class JsonSceneSource;
class ComponentCodecs;
class PictureSizes;

class Game {
public:
    struct Options {
        std::filesystem::path scenes_dir;  // empty: the game's scenes/
        std::filesystem::path data_dir;    // empty: an in-memory store
        std::filesystem::path assets_dir;  // empty: the game's assets/ (pictures' own sizes)
        uint64_t seed = 1;
        bool trace = false;
        // Adds script classes (the game's, or a test's own) to the registry.
        std::function<void(ScriptRegistry&)> register_scripts;
    };

    explicit Game(Options options);
    Game() : Game(Options{}) {}
    ~Game();

    World& world() { return *world_; }
    Store& store() { return *store_; }
    RecordingHost& host() { return backend_.host(); }
    RecordingMixer& mixer() { return backend_.mixer(); }
    RecordingAdService& ads() { return ads_; }
    ScriptRegistry& registry() { return registry_; }
    JsonSceneSource& scenes() { return *source_; }

    // Loads a scene at once; false (with the reason in world().scenes().last_error()).
    bool load(std::string_view scene);

    // --- time
    void frame();
    void frames(int n);
    void run_for(double seconds);
    // Steps until `done` holds or `max_seconds` pass; true when it held.
    bool run_until(const std::function<bool()>& done, double max_seconds);

    // --- objects
    GameObject* find(std::string_view name) const { return world_->find(name); }
    template <class T>
    T* script(std::string_view object_name) const {
        GameObject* o = find(object_name);
        return o ? o->get<T>() : nullptr;
    }
    std::string static_value(std::string_view name) const;

    // --- input through the normal pointer path; false when the object is not there
    bool press(std::string_view name);
    void release();
    bool tap(std::string_view name);
    bool drag(std::string_view name, std::string_view to);
    bool drag_by(std::string_view name, float dx, float dy);
    void press_at(Vec2 screen);
    void move_to(Vec2 screen);
    void release_at(Vec2 screen);
    void tilt(Vec3 acceleration);
    void back();
    Vec2 screen_point(const GameObject& obj) const { return PointerSystem::screen_point_of(*world_, obj); }

    // Runs a play script to its end (or failure, or `max_seconds` of game time).
    PlayScript::Status play(PlayScript& script, double max_seconds = 600);

private:
    void input_frame(const std::function<void(InputState&)>& apply);

    Options options_;
    ScriptRegistry registry_;
    std::unique_ptr<ComponentCodecs> codecs_;
    std::unique_ptr<JsonSceneSource> source_;
    std::unique_ptr<Store> store_;
    HeadlessBackend backend_;
    EngineSystems systems_;  // outlives the world, which calls them until it is gone
    RecordingAdService ads_;
    std::unique_ptr<PictureSizes> picture_sizes_;
    std::unique_ptr<AppFolders> folders_;
    std::unique_ptr<World> world_;
};

}  // namespace gb
