/*
 * Runs a script's timed work: coroutine sequences and delayed calls by method name. Starting a
 * sequence runs it to its first wait, whose awaiter writes the wake time, earliest frame and
 * condition into the shared Sequence; resume_sequences() reads them on later frames and resumes
 * the innermost coroutine. run_delayed_calls() makes the same kind of check for invoke() entries.
 * Stopping or cancelling first marks an entry, because the code asking may itself be running from
 * that entry, and marked sequences are freed once no resume is under way.
 */
#include "platform/engine/script.h"

#include <algorithm>
#include <utility>

#include "platform/engine/object.h"
#include "platform/engine/registry.h"
#include "platform/engine/world.h"

namespace gb {

namespace {
constexpr double kTimeSlack = 1e-6;  // absorbs the rounding of summed frame times
}

// A finished nested task hands control straight to its parent, whose await then rethrows the
// child's error if there is one. A root task has no parent, so its error moves to the Sequence for
// report_failure(), and the no-op handle returns control to whoever resumed it.
std::coroutine_handle<> Task::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& p = h.promise();
    if (p.parent) {
        p.seq->leaf = p.parent;
        return p.parent;
    }
    if (p.seq) {
        p.seq->finished = true;
        p.seq->error = p.error;
    }
    return std::noop_coroutine();
}

void WaitSeconds::await_suspend(Task::Handle h) const noexcept {
    Sequence* seq = h.promise().seq;
    World& w = *seq->world;
    seq->leaf = h;
    seq->wake_at = w.time() + seconds;
    // A wait begun in frame 10 can't end before frame 11, even for wait(0).
    seq->min_frame = w.frame() + 1;
    seq->until = nullptr;
}

void WaitUntil::await_suspend(Task::Handle h) {
    Sequence* seq = h.promise().seq;
    World& w = *seq->world;
    seq->leaf = h;
    seq->wake_at = w.time();
    seq->min_frame = w.frame() + 1;
    seq->until = std::move(condition);
}

Script::~Script() = default;

const char* Script::kind() const { return class_ ? class_->name.c_str() : "Script"; }

std::shared_ptr<Component> Script::clone() const {
    if (!class_) return nullptr;
    auto copy = class_->copy(*this);
    // Script's copy constructor copies only the Component part, so the class pointer is set here;
    // sequences and delayed calls aren't carried over by it.
    copy->class_ = class_;
    return copy;
}

bool Script::active_and_enabled() const { return enabled() && owner() && owner()->active() && !destroyed(); }

void Script::set_enabled(bool on) {
    if (on == enabled()) return;
    Component::set_enabled(on);
    GameObject* o = owner();
    if (o && o->live() && o->active() && !destroyed()) o->world().on_component_enabled_changed(*this);
}

double Script::dt() const { return world().dt(); }

int Script::start_sequence(Task task) {
    if (!task.valid() || destroyed()) return 0;
    GameObject* o = owner();
    if (!o || !o->active()) {
        if (o) o->world().report_script_error(*this, "start_sequence", "its object is hidden");
        return 0;
    }
    World& w = o->world();
    // The Sequence lives on the heap, so seq stays valid when a nested start makes sequences_ grow
    // and move its entries.
    Running r{std::make_unique<Sequence>(), std::move(task)};
    r.seq->owner = this;
    r.seq->world = &w;
    r.seq->id = next_sequence_id_++;
    r.root.handle().promise().seq = r.seq.get();
    r.seq->leaf = r.root.handle();
    int id = r.seq->id;
    Sequence* seq = r.seq.get();
    sequences_.push_back(std::move(r));
    // Runs up to its first wait, like any step of the frame. While it runs its
    // frame must not be freed, even if it stops, hides or destroys its script.
    bool was_resuming = std::exchange(resuming_, true);
    seq->leaf.resume();
    // Restores the old value rather than false: a start made inside a resume pass must leave the
    // clean-up to that pass.
    resuming_ = was_resuming;
    report_failure(*seq);
    if (!resuming_) remove_finished_sequences();
    return id;
}

void Script::report_failure(Sequence& seq) {
    if (!seq.error) return;
    seq.finished = true;
    auto err = std::exchange(seq.error, nullptr);
    try {
        std::rethrow_exception(err);
    } catch (const std::exception& e) {
        seq.world->report_script_error(*this, "sequence", e.what());
    } catch (...) {
        seq.world->report_script_error(*this, "sequence", "unknown error");
    }
}

bool Script::start_sequence(std::string_view method) {
    const MethodInfo* m = class_ ? class_->method(method) : nullptr;
    if (!m || !m->is_sequence) return false;
    m->call(*this, 0);
    return true;
}

void Script::stop_sequence(int id) {
    for (auto& r : sequences_)
        if (r.seq->id == id) r.seq->finished = true;
    if (!resuming_) remove_finished_sequences();
}

void Script::stop_all_sequences() {
    for (auto& r : sequences_) r.seq->finished = true;
    if (!resuming_) remove_finished_sequences();
}

size_t Script::running_sequences() const {
    return static_cast<size_t>(
        std::count_if(sequences_.begin(), sequences_.end(), [](auto& r) { return !r.seq->finished; }));
}

void Script::remove_finished_sequences() {
    // Moving out first: destroying a frame runs destructors that may start or stop sequences.
    std::vector<Running> done;
    for (auto it = sequences_.begin(); it != sequences_.end();) {
        if (it->seq->finished) {
            done.push_back(std::move(*it));
            it = sequences_.erase(it);
        } else {
            ++it;
        }
    }
    done.clear();
}

void Script::resume_sequences(double now, uint64_t frame) {
    if (sequences_.empty()) return;
    resuming_ = true;
    // By index, because a resumed step may add sequences. Those have already run to their first
    // wait and are held by min_frame.
    for (size_t i = 0; i < sequences_.size(); ++i) {
        Sequence* seq = sequences_[i].seq.get();
        // With a wake time of 1.5, a summed clock of 1.4999995 counts as there, since the slack
        // lifts it to 1.5000005.
        if (seq->finished || frame < seq->min_frame || now + kTimeSlack < seq->wake_at) continue;
        if (seq->until) {
            bool ready = false;
            try {
                ready = seq->until();
            } catch (const std::exception& e) {
                seq->finished = true;
                seq->world->report_script_error(*this, "sequence condition", e.what());
                continue;
            }
            if (!ready || seq->finished) continue;  // the condition itself may stop it
            seq->until = nullptr;
        }
        seq->leaf.resume();
        report_failure(*seq);
    }
    resuming_ = false;
    remove_finished_sequences();
}

void Script::invoke(std::string_view method, double delay) {
    if (destroyed() || !owner()) return;
    World& w = world();
    // A negative delay counts as 0, and the interval of -1 marks the call as one-off.
    delayed_.push_back({std::string(method), w.time() + std::max(0.0, delay), w.frame() + 1, -1, false});
}

void Script::invoke_repeating(std::string_view method, double delay, double interval) {
    if (destroyed() || !owner()) return;
    World& w = world();
    delayed_.push_back({std::string(method), w.time() + std::max(0.0, delay), w.frame() + 1, interval, false});
}

void Script::cancel_invoke(std::string_view method) {
    for (auto& d : delayed_)
        if (d.method == method) d.cancelled = true;
}

void Script::cancel_invoke() {
    for (auto& d : delayed_) d.cancelled = true;
}

bool Script::is_invoking(std::string_view method) const {
    return std::any_of(delayed_.begin(), delayed_.end(),
                       [&](auto& d) { return !d.cancelled && d.method == method; });
}

bool Script::call(std::string_view method, int arg) {
    const MethodInfo* m = class_ ? class_->method(method) : nullptr;
    if (!m) return false;
    m->call(*this, arg);
    return true;
}

void Script::run_delayed_calls(double now, uint64_t frame) {
    if (delayed_.empty()) return;
    World& w = world();  // the call may take this script's object away
    // Calls added during this pass wait for the next one. The size is tested again as well,
    // because drop_all_timing() may empty the list meanwhile.
    size_t n = delayed_.size();
    for (size_t i = 0; i < n && i < delayed_.size(); ++i) {
        if (delayed_[i].cancelled || frame < delayed_[i].min_frame || now + kTimeSlack < delayed_[i].at) continue;
        std::string method = delayed_[i].method;
        if (delayed_[i].interval < 0) {
            // Marked before the call, so the method can invoke itself again and is_invoking() no
            // longer counts this entry.
            delayed_[i].cancelled = true;
        } else {
            // Counted from the planned time, not from now, so lateness doesn't add up: due at 2.0
            // with interval 0.5 and run at 2.01, it is next due at 2.5. An interval of 0 moves on
            // by one frame time.
            delayed_[i].at += std::max(delayed_[i].interval, w.dt());
            delayed_[i].min_frame = frame + 1;
        }
        try {
            if (!call(method)) w.report_script_error(*this, "invoke", "no method \"" + method + "\"");
        } catch (const std::exception& e) {
            w.report_script_error(*this, method, e.what());
        }
        if (destroyed()) return;
    }
    std::erase_if(delayed_, [](auto& d) { return d.cancelled; });
}

void Script::drop_all_timing() {
    for (auto& d : delayed_) d.cancelled = true;
    stop_all_sequences();
    // During a resume the cancelled entries stay, and the next run_delayed_calls() drops them.
    if (!resuming_) delayed_.clear();
}

}  // namespace gb
