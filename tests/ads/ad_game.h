#pragma once
// A headless game whose ad service is the ad layer over three scripted
// networks, with a scripted connectivity probe, remote values in memory,
// recorded toasts and error reports. The ad service object is made from its
// scripts (start_service) or comes with a real scene's starter.
#include <memory>
#include <string>
#include <vector>

#include "ads/ad_layer.h"
#include "ads/scripted_network.h"
#include "platform/engine/script.h"
#include "platform/headless/game.h"
#include "platform/services/error_reporter.h"
#include "platform/services/network_probe.h"
#include "platform/services/remote_config.h"
#include "platform/services/toast.h"

namespace ads_test {

// A ping the test finishes by hand (or at once when `instant`).
class HeldPing : public gb::Ping {
public:
    bool finished = false;
    bool ok = true;
    int ms = 20;
    bool done() const override { return finished; }
    bool answered() const override { return ok; }
    int round_trip_ms() const override { return ms; }
};

class ScriptedProbe : public gb::NetworkProbe {
public:
    bool online = true;
    bool instant = true;  // pings answer at once
    int ms = 20;
    std::vector<std::shared_ptr<HeldPing>> pings;
    bool network_available() const override { return online; }
    std::shared_ptr<gb::Ping> start_ping() override {
        auto p = std::make_shared<HeldPing>();
        p->finished = instant;
        p->ms = ms;
        pings.push_back(p);
        return p;
    }
};

// Remembers the reward messages its object gets.
class MessageLog : public gb::Script {
public:
    std::vector<std::string> got;
    static void describe(gb::Describe<MessageLog>& d) {
        d.method("VideoWatches", &MessageLog::VideoWatches)
            .method("RewardedVideoFailed", &MessageLog::RewardedVideoFailed)
            .method("RewardedVideoSkipped", &MessageLog::RewardedVideoSkipped);
    }
    void VideoWatches() { got.emplace_back("VideoWatches"); }
    void RewardedVideoFailed() { got.emplace_back("RewardedVideoFailed"); }
    void RewardedVideoSkipped() { got.emplace_back("RewardedVideoSkipped"); }
};

gb::Game::Options options();

struct AdGame {
    explicit AdGame(bool house = false);

    // The service object (configuration, dispatcher, probe) from its scripts.
    void start_service();
    // A hidden placement object, shown and hidden at once (one break).
    gb::GameObject& placement(bool level_complete = false);
    void pulse(gb::GameObject& caller);
    void set_all_ready(bool interstitials, bool videos);
    void clear_logs();
    // Which networks were asked to show since the logs were last cleared.
    std::vector<std::string> shown(const std::string& what) const;

    gb::Game game;
    ads::AdLayer layer;
    ads::ScriptedNetwork* a = nullptr;
    ads::ScriptedNetwork* b = nullptr;
    ads::ScriptedNetwork* c = nullptr;
    ScriptedProbe probe;
    gb::MemoryRemoteConfig remote;
    gb::RecordingToasts toasts;
    gb::RecordingErrorReporter errors;
};

}  // namespace ads_test
