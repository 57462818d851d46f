#pragma once
// The ad layer as game scripts see it. The service is a System of the world,
// so scripts reach it with AdService::of(world()) and tests swap it; ad
// results can come back during the frame, on the game thread. A world without
// one shows no ads: every request is then skipped.
#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "platform/engine/system.h"
#include "platform/engine/world.h"

namespace gb {

// How a full-screen ad ended. Every request gets exactly one answer.
enum class AdResult {
    Finished,   // watched to the end (a reward video's reward is earned)
    Skipped,    // closed early
    Failed,     // started but broke off
    NotLoaded,  // nothing to show, or no network
};
using AdDone = std::function<void(AdResult)>;

class AdService : public System {
public:
    // The world's ad service, or nullptr when it runs without ads.
    static AdService* of(const World& world) { return world.system<AdService>(); }

    virtual void show_banner() = 0;
    virtual void hide_banner() = 0;
    // Asks for a full-screen ad; whether one is shown is the service's choice.
    virtual void show_interstitial() = 0;

    // --- asked by the locks that open with ads (a service without these
    // answers "nothing to show", so a lock never waits for ever)
    // The device is on a network at all.
    virtual bool online() const { return true; }
    virtual bool reward_video_ready() const { return false; }
    virtual bool interstitial_ready() const { return false; }
    // Shows a reward video; `done` is called once, now or in a later frame.
    virtual void show_reward_video(AdDone done) {
        if (done) done(AdResult::NotLoaded);
    }
    // Shows an interstitial and tells how it ended (closed = Finished).
    virtual void show_interstitial_then(AdDone done) {
        show_interstitial();
        if (done) done(AdResult::NotLoaded);
    }
};

// Shows nothing and remembers what was asked, in order (headless runs, tests).
class RecordingAdService : public AdService {
public:
    void show_banner() override { requests.emplace_back("show_banner"); }
    void hide_banner() override { requests.emplace_back("hide_banner"); }
    void show_interstitial() override { requests.emplace_back("show_interstitial"); }

    int count(const std::string& request) const {
        int n = 0;
        for (auto& r : requests) n += r == request;
        return n;
    }
    std::vector<std::string> requests;
};

// A test network with scripted answers. Requests are recorded; each answer is
// given at once, or held until deliver() when `hold` is set (the child still
// watching while the scene may be left).
class ScriptedAdService : public RecordingAdService {
public:
    bool is_online = true;
    bool video_loaded = true;
    bool interstitial_loaded = true;
    AdResult video_answer = AdResult::Finished;
    AdResult interstitial_answer = AdResult::Finished;
    bool hold = false;

    bool online() const override { return is_online; }
    bool reward_video_ready() const override { return is_online && video_loaded; }
    bool interstitial_ready() const override { return is_online && interstitial_loaded; }
    void show_reward_video(AdDone done) override {
        requests.emplace_back("show_reward_video");
        answer(std::move(done), reward_video_ready() ? video_answer : AdResult::NotLoaded);
    }
    void show_interstitial_then(AdDone done) override {
        requests.emplace_back("show_interstitial");
        answer(std::move(done), interstitial_ready() ? interstitial_answer : AdResult::NotLoaded);
    }
    // Gives the held answers, oldest first.
    void deliver() {
        auto held = std::move(held_);
        held_.clear();
        for (auto& [done, result] : held)
            if (done) done(result);
    }
    size_t waiting() const { return held_.size(); }

private:
    void answer(AdDone done, AdResult result) {
        if (hold)
            held_.emplace_back(std::move(done), result);
        else if (done)
            done(result);
    }
    std::vector<std::pair<AdDone, AdResult>> held_;
};

}  // namespace gb
