#pragma once
// The running game: the scene tree, the frame loop, and the services scripts
// reach. Frame order: input -> scene starts -> every-frame calls -> timed
// sequences and delayed calls -> tweens and animations -> overlaps ->
// deferred destroys -> scene switch -> render.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/camera.h"
#include "platform/engine/input.h"
#include "platform/engine/object.h"
#include "platform/engine/random.h"
#include "platform/engine/scenes.h"
#include "platform/engine/script.h"
#include "platform/engine/system.h"

namespace gb {

class Store;
class AppHost;
class ScriptRegistry;
class Mixer;
struct MethodInfo;

class World {
public:
    explicit World(const ScriptRegistry& registry);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    // --- services (not owned; set up by the app or the test driver)
    const ScriptRegistry& registry() const { return registry_; }
    Store& store() const;
    bool has_store() const { return store_ != nullptr; }
    void set_store(Store* s) { store_ = s; }
    AppHost& host() const;
    void set_host(AppHost* h) { host_ = h; }
    Mixer* mixer() const { return mixer_; }
    void set_mixer(Mixer* m) { mixer_ = m; }
    Random& random() { return random_; }
    InputState& input() { return input_; }
    Camera& camera() { return camera_; }
    SceneDirector& scenes() { return scenes_; }
    void add_system(System& s) { systems_.push_back(&s); }
    void remove_system(System& s);
    template <class T>
    T* system() const {
        for (auto* s : systems_)
            if (auto* t = dynamic_cast<T*>(s)) return t;
        return nullptr;
    }

    // --- time
    double time() const { return time_; }
    double dt() const { return dt_; }
    uint64_t frame() const { return frame_; }
    // Runs one frame of `dt` seconds.
    void step(double dt);

    // --- objects
    // A new live object under `parent` (nullptr: a root of the current scene).
    GameObject& create(std::string name, GameObject* parent = nullptr);
    // A new object outside the running tree (scene building, templates).
    std::shared_ptr<GameObject> create_detached(std::string name);
    // Copies `original` and its subtree; the copy is named "<name>(Clone)".
    GameObject& instantiate(const GameObject& original, GameObject* parent = nullptr);
    GameObject& instantiate(const GameObject& original, Vec3 world_position, GameObject* parent = nullptr);

    // Active objects only, depth first; "a/b" finds b under a root named a.
    GameObject* find(std::string_view name_or_path) const;
    GameObject* find_with_tag(std::string_view tag) const;
    std::vector<GameObject*> find_all_with_tag(std::string_view tag) const;
    // First active object's enabled-or-not script of type T.
    template <class T>
    T* find_script() const {
        T* found = nullptr;
        visit_active([&](GameObject& o) {
            if (!found) found = o.get<T>();
            return found == nullptr;
        });
        return found;
    }
    // Visits active objects depth first until `fn` returns false.
    template <class F>
    void visit_active(F&& fn) const {
        for (auto& r : roots_)
            if (!visit_active_from(*r, fn)) return;
    }
    // Visits every live object, active or not.
    template <class F>
    void visit_all(F&& fn) const {
        for (auto& r : roots_) visit_all_from(*r, fn);
    }

    // Destroys at the end of the frame (objects and single components).
    void destroy(GameObject& obj);
    void destroy(Component& c);
    void destroy_after(GameObject& obj, double delay);
    // Destroys at once, with its callbacks; never frees the script that is running.
    void destroy_now(GameObject& obj);
    // Destroys the active or inactive root-level or nested object of that name, if any.
    bool destroy_by_name(std::string_view name);

    // The object (moved to the root if needed) survives scene loads.
    void keep_across_loads(GameObject& obj);

    const std::vector<std::shared_ptr<GameObject>>& roots() const { return roots_; }

    // Sends a message: calls `method` on every script of `obj` that binds it.
    // Returns the number of scripts called.
    int send_message(GameObject& obj, std::string_view method, int arg = 0);
    // send_message without the error when no script binds the method.
    int deliver_message(GameObject& obj, std::string_view method, int arg = 0);

    // Script errors (exceptions caught from hooks and sequences) so far.
    int script_errors() const { return script_errors_; }
    const std::string& last_script_error() const { return last_script_error_; }

    // --- used by the engine's own parts
    void adopt_scene(SceneContent& content);  // makes built roots live
    void adopt_subtree(GameObject& obj);      // makes a built object live where it stands
    void retire_subtree(GameObject& obj);     // takes a live object out of the running tree
    void unload_scene();                      // destroys every root not kept
    void report_script_error(const Script& s, std::string_view where, std::string_view what);
    void on_activity_changed(GameObject& obj, bool now_active);
    void on_component_added(GameObject& obj, Component& c);
    void on_component_removed(GameObject& obj, Component& c);
    void on_component_enabled_changed(Script& s);
    void attach_root(std::shared_ptr<GameObject> obj);
    std::shared_ptr<GameObject> release_root(GameObject& obj);

private:
    template <class F>
    static bool visit_active_from(GameObject& o, F& fn) {
        if (!o.active_self()) return true;
        if (!fn(o)) return false;
        for (size_t i = 0; i < o.children().size(); ++i)
            if (!visit_active_from(*o.children()[i], fn)) return false;
        return true;
    }
    template <class F>
    static void visit_all_from(GameObject& o, F& fn) {
        fn(o);
        for (size_t i = 0; i < o.children().size(); ++i) visit_all_from(*o.children()[i], fn);
    }

    void make_live(GameObject& obj);
    void attach_live(const std::shared_ptr<Component>& c);
    void detach_live(Component& c);  // a script ends; any other component hears on_detached
    std::shared_ptr<GameObject> prepare_clone(const GameObject& original);
    GameObject& place_clone(std::shared_ptr<GameObject> obj, GameObject* parent);
    std::shared_ptr<GameObject> clone_tree(const GameObject& src, std::vector<std::pair<const GameObject*, GameObject*>>& map);
    void activate_subtree(GameObject& obj);
    void deactivate_subtree(GameObject& obj);
    void show_script(Script& s);
    void hide_script(Script& s);
    void run_starts();
    void run_frame_calls();
    void tell_failed_loads();
    void run_sequences();
    void sweep_destroyed();
    void destroy_subtree(GameObject& obj);
    void end_script(Script& s);
    template <class F>
    void guarded(Script& s, const char* where, F&& fn);
    void report_error(std::string message);

    const ScriptRegistry& registry_;
    Store* store_ = nullptr;
    AppHost* host_ = nullptr;
    Mixer* mixer_ = nullptr;
    Random random_;
    InputState input_;
    Camera camera_;
    SceneDirector scenes_;
    std::vector<System*> systems_;

    double time_ = 0;
    double dt_ = 0;
    uint64_t frame_ = 0;

    std::vector<std::shared_ptr<GameObject>> roots_;
    // Every script of a live object, in the order they joined; compacted after destroys.
    std::vector<std::shared_ptr<Script>> scripts_;
    std::vector<std::weak_ptr<Script>> start_queue_;
    std::vector<std::shared_ptr<GameObject>> destroy_queue_;
    std::vector<std::shared_ptr<Component>> component_destroy_queue_;
    struct TimedDestroy {
        std::weak_ptr<GameObject> obj;
        double at;
    };
    std::vector<TimedDestroy> timed_destroys_;
    bool scripts_dirty_ = false;
    struct Listener {
        std::shared_ptr<Script> script;
        const MethodInfo* method;
    };
    std::vector<Listener> listeners_;  // reused by deliver_message
    bool delivering_ = false;
    int script_errors_ = 0;
    std::string last_script_error_;
};

}  // namespace gb
