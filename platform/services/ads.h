#pragma once
// The ad layer as game scripts see it. The service is a System of the world,
// so scripts reach it with AdService::of(world()) and tests swap it; ad
// results can come back during the frame, on the game thread. A world without
// one shows no ads: every request is then skipped.
#include <string>
#include <vector>

#include "platform/engine/system.h"
#include "platform/engine/world.h"

namespace gb {

class AdService : public System {
public:
    // The world's ad service, or nullptr when it runs without ads.
    static AdService* of(const World& world) { return world.system<AdService>(); }

    virtual void show_banner() = 0;
    virtual void hide_banner() = 0;
    // Asks for a full-screen ad; whether one is shown is the service's choice.
    virtual void show_interstitial() = 0;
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

}  // namespace gb
