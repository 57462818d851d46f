#pragma once
// Is the network good enough for an ad? A round trip to the configured host,
// timed out after `timeOut` seconds (counted in frame times, one per 0.05 s
// wait). The answer is no when it timed out, the host did not answer, or the
// round trip took 120 ms or more.
//
// One check runs at a time; whoever asks while it runs waits for the same
// answer, so every caller hears back exactly once.
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/handle.h"
#include "platform/engine/script.h"
#include "platform/services/network_probe.h"

class CheckInternetConnectivity_Vorn : public gb::Script {
public:
    using Answer = std::function<void(bool, const std::shared_ptr<gb::Ping>&)>;

    static inline gb::Ref<CheckInternetConnectivity_Vorn> _instance;

    static constexpr double kStep = 0.05;
    static constexpr int kSlowMs = 120;

    float timeOut = 1;
    float tempTime = 0;
    bool busy = false;

    static void describe(gb::Describe<CheckInternetConnectivity_Vorn>& d) {
        d.field("timeOut", &CheckInternetConnectivity_Vorn::timeOut);
    }

    void on_created() override;
    void on_hidden() override;
    void on_destroyed() override;

    void CheckInternetConnection(Answer action);
    size_t waiting() const { return waiting_.size(); }

private:
    gb::Task check();
    void answer_all(bool yes, const std::shared_ptr<gb::Ping>& ping);

    std::vector<Answer> waiting_;
};
