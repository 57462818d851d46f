#pragma once
// Timed sequences: C++20 coroutines owned by a script.
//
//   gb::Task cake_Controler_MN::pour() {
//       co_await gb::wait(0.5);          // resumes on the first frame 0.5 s later
//       co_await gb::next_frame();       // exactly one frame (wait(0) is the same)
//       co_await gb::until([this] { return done; });  // checked once per frame
//       co_await other_step();           // a nested sequence, run to its end
//   }
//
// A Task does nothing until a script starts it (Script::start_sequence) or
// another running Task awaits it. Sequences end with their object and stop
// when it is hidden; destroying a sequence runs the destructors of its locals.
// Write sequences as member functions without reference parameters and
// re-check handles after every co_await.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace gb {

class Script;
class World;
struct Sequence;

// Where a suspended sequence waits. Owned by the script that runs the sequence.
struct Sequence {
    Script* owner = nullptr;
    // Kept here because the owner's object may be gone while a stopped
    // sequence runs on to its next co_await.
    World* world = nullptr;
    int id = 0;
    std::coroutine_handle<> leaf;  // innermost suspended coroutine
    double wake_at = 0;            // world time at or after which it may resume
    uint64_t min_frame = 0;        // never resumed before this frame
    std::function<bool()> until;   // optional condition, checked each frame
    bool finished = false;
    std::exception_ptr error;
};

class Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        Sequence* seq = nullptr;
        std::coroutine_handle<promise_type> parent;
        std::exception_ptr error;

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };

    Task() = default;
    Task(Task&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { reset(); }

    bool valid() const { return static_cast<bool>(h_); }
    bool done() const { return !h_ || h_.done(); }
    Handle handle() const { return h_; }
    void reset() {
        if (h_) h_.destroy();
        h_ = {};
    }

    // Awaiting a Task runs it as a nested step of the awaiting sequence.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept {
            child.promise().parent = parent;
            child.promise().seq = parent.promise().seq;
            child.promise().seq->leaf = child;
            return child;
        }
        void await_resume() const {
            if (child && child.promise().error) std::rethrow_exception(child.promise().error);
        }
    };
    Awaiter operator co_await() & noexcept { return {h_}; }
    Awaiter operator co_await() && noexcept { return {h_}; }

private:
    explicit Task(Handle h) : h_(h) {}
    Handle h_;
};

// --- awaitables

struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return false; }
    void await_suspend(Task::Handle h);
    void await_resume() const noexcept {}
};

// Resumes on the first frame whose time is at least `seconds` later; never in
// the frame it was called, so wait(0) lasts exactly one frame.
inline WaitSeconds wait(double seconds) { return {seconds}; }
inline WaitSeconds next_frame() { return {0.0}; }
// Resumes on the first later frame on which `condition` holds.
inline WaitUntil until(std::function<bool()> condition) { return {std::move(condition)}; }

}  // namespace gb
