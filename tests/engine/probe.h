#pragma once
// Test scripts that write what the engine calls on them into a journal, so a
// test can compare the whole order of calls with one string.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/object.h"
#include "platform/engine/registry.h"
#include "platform/engine/script.h"
#include "platform/engine/world.h"

namespace gb::test {

constexpr double kFrame = 1.0 / 60.0;

// Words noted by test scripts, in call order; "|" marks the start of a frame.
class Journal {
public:
    void note(std::string word) { words_.push_back(std::move(word)); }
    // Everything noted since the last take, space-separated.
    std::string take() {
        std::string out;
        for (auto& w : words_) out += (out.empty() ? "" : " ") + w;
        words_.clear();
        return out;
    }

private:
    std::vector<std::string> words_;
};

// The journal of the running test; set by Stage.
inline Journal* journal = nullptr;

inline void note(const std::string& word) {
    if (journal) journal->note(word);
}

// Notes a word when it goes out of scope: shows that a sequence's locals were destroyed.
struct Guard {
    std::string word;
    ~Guard() { note(word); }
};

// Notes every lifecycle call as "<object>:<call>" and runs optional hooks.
class Probe : public Script {
public:
    static void describe(Describe<Probe>& d) {
        d.field("label", &Probe::label).method("Ping", &Probe::Ping).method("Add", &Probe::Add);
    }

    std::string label;  // noted instead of the object's name when set
    int pings = 0;
    int total = 0;
    std::vector<uint64_t> ping_frames;
    std::function<void(Probe&)> when_created, when_shown, when_start, when_frame, when_destroyed, when_ping;

    void on_created() override { run("created", when_created); }
    void on_shown() override { run("shown", when_shown); }
    void on_start() override { run("start", when_start); }
    void on_frame() override { run("frame", when_frame); }
    void on_hidden() override { run("hidden", nullptr); }
    void on_destroyed() override { run("destroyed", when_destroyed); }

    void Ping() {
        ++pings;
        ping_frames.push_back(world().frame());
        run("ping", when_ping);
    }
    void Add(int v) {
        total += v;
        run("add" + std::to_string(v), nullptr);
    }

    std::string who() const { return !label.empty() ? label : owner() ? owner()->name() : "?"; }

private:
    void run(const std::string& what, const std::function<void(Probe&)>& hook) {
        note(who() + ":" + what);
        if (hook) hook(*this);
    }
};

// A second class binding one of Probe's method names, for messages to several scripts.
class Echo : public Script {
public:
    static void describe(Describe<Echo>& d) { d.method("Ping", &Echo::Ping); }
    int pings = 0;
    void Ping() { ++pings; }
};

inline void register_test_scripts(ScriptRegistry& reg) {
    reg.add<Probe>("Probe");
    reg.add<Echo>("Echo");
}

// A world with the test scripts registered and a journal attached.
struct Stage {
    ScriptRegistry registry;
    Journal log;
    World world;

    Stage() : world((register_test_scripts(registry), registry)) { journal = &log; }
    ~Stage() { journal = nullptr; }

    // One frame; its notes follow a "|".
    void frame() {
        log.note("|");
        world.step(kFrame);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    Probe& probe(GameObject& o, bool enabled = true) {
        auto p = std::make_shared<Probe>();
        p->set_enabled(enabled);
        o.add_component(p);
        return *p;
    }
};

}  // namespace gb::test
