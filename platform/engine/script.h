#pragma once
// Base class of every game script. The engine calls the hooks below; scripts
// reach the rest of the game through world() and their object.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/describe.h"
#include "platform/engine/input.h"
#include "platform/engine/sequence.h"

namespace gb {

class ScriptClass;
class World;

class Script : public Component {
public:
    Script() = default;
    Script(const Script& other) : Component(other) {}
    ~Script() override;

    const char* kind() const override;
    // A copy through the class's registered copy (fields and state), or nullptr when unregistered.
    std::shared_ptr<Component> clone() const override;
    const ScriptClass* script_class() const { return class_; }

    // --- lifecycle, in the order the engine calls them
    virtual void on_created() {}    // once, the first time its object is active
    virtual void on_shown() {}      // each time it becomes active and enabled
    virtual void on_start() {}      // once, before its first frame
    virtual void on_frame() {}      // every frame while active and enabled
    virtual void on_hidden() {}     // each time it stops being active and enabled
    virtual void on_destroyed() {}  // once, when it or its object is destroyed
    // A scene asked for this frame could not be loaded; the current scene
    // stays (end of the frame, shown scripts only). Undo what leaving hid.
    virtual void on_scene_load_failed(const std::string& /*scene*/) {}
    // True for scripts that answer the back key themselves (panels, exit
    // prompts); while one is shown the home button leaves the key to it.
    virtual bool handles_back_key() const { return false; }

    // --- pointer events on this object's area or UI element
    virtual void on_pointer_pressed(const PointerEvent&) {}
    virtual void on_pointer_dragged(const PointerEvent&) {}
    virtual void on_pointer_released(const PointerEvent&) {}
    virtual void on_pointer_hovering(const PointerEvent&) {}
    virtual void on_pointer_tapped(const PointerEvent&) {}

    // --- overlap events between this object's area and another's
    virtual void on_overlap_begin(GameObject& /*other*/, AreaKind) {}
    virtual void on_overlap_end(GameObject& /*other*/, AreaKind) {}

    // --- collisions of this object's colliding body with a solid or another
    // colliding body (see solid.h)
    virtual void on_collision_begin(GameObject& /*other*/) {}
    virtual void on_collision_end(GameObject& /*other*/) {}

    void set_enabled(bool on) override;
    bool active_and_enabled() const;

    // --- timed sequences (see sequence.h). Starting runs it up to its first wait.
    int start_sequence(Task task);
    // Starts a sequence method bound by name; false when there is none.
    bool start_sequence(std::string_view method);
    void stop_sequence(int id);
    void stop_all_sequences();
    size_t running_sequences() const;

    // --- delayed calls by method name, through the same table as buttons
    void invoke(std::string_view method, double delay);
    void invoke_repeating(std::string_view method, double delay, double interval);
    void cancel_invoke(std::string_view method);
    void cancel_invoke();
    bool is_invoking(std::string_view method) const;

    // Calls a bound method on this script; false when the class has no such method.
    bool call(std::string_view method, int arg = 0);

    // Frame time in seconds (the engine's, sampled once per frame).
    double dt() const;

private:
    friend class World;
    friend class ScriptRegistry;
    struct DelayedCall {
        std::string method;
        double at = 0;
        uint64_t min_frame = 0;
        double interval = -1;  // < 0: once
        bool cancelled = false;
    };
    struct Running {
        std::unique_ptr<Sequence> seq;
        Task root;
    };
    void resume_sequences(double now, uint64_t frame);
    void run_delayed_calls(double now, uint64_t frame);
    void drop_all_timing();
    void remove_finished_sequences();
    void report_failure(Sequence& seq);

    const ScriptClass* class_ = nullptr;
    bool created_ = false;
    bool started_ = false;
    bool start_queued_ = false;
    bool shown_ = false;
    bool registered_ = false;  // listed in the world's every-frame list
    bool resuming_ = false;  // frames of stopped sequences are freed after the resume pass
    std::vector<Running> sequences_;
    std::vector<DelayedCall> delayed_;
    int next_sequence_id_ = 1;
};

template <class T>
Describe<T>& Describe<T>::method(const char* name, Task (T::*m)()) {
    methods.push_back({name, false, true, [m](Script& s, int) { s.start_sequence((static_cast<T&>(s).*m)()); }});
    return *this;
}
template <class T>
Describe<T>& Describe<T>::method(const char* name, Task (T::*m)(int)) {
    methods.push_back({name, true, true, [m](Script& s, int a) { s.start_sequence((static_cast<T&>(s).*m)(a)); }});
    return *this;
}

}  // namespace gb
