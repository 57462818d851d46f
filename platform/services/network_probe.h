#pragma once
// Is the device online, and how quickly does the configured host answer?
// The coarse state is known at once; a probe is a round trip that scripts
// poll from a timed sequence (done, then its time in milliseconds). A world
// without a probe service has no network.
#include <memory>

#include "platform/engine/system.h"
#include "platform/engine/world.h"

namespace gb {

class Ping {
public:
    virtual ~Ping() = default;
    virtual bool done() const = 0;
    // Meaningful once done(): whether the host answered, and the round trip.
    virtual bool answered() const = 0;
    virtual int round_trip_ms() const = 0;
};

class NetworkProbe : public System {
public:
    static NetworkProbe* of(const World& world) { return world.system<NetworkProbe>(); }
    // The device has some network at all (no round trip).
    virtual bool network_available() const = 0;
    virtual std::shared_ptr<Ping> start_ping() = 0;
};

// A ping that never ends (no network): callers time out on their own clock.
class UnansweredPing : public Ping {
public:
    bool done() const override { return false; }
    bool answered() const override { return false; }
    int round_trip_ms() const override { return 0; }
};

inline bool network_available(const World& world) {
    NetworkProbe* p = NetworkProbe::of(world);
    return p && p->network_available();
}

inline std::shared_ptr<Ping> start_ping(const World& world) {
    if (NetworkProbe* p = NetworkProbe::of(world)) return p->start_ping();
    return std::make_shared<UnansweredPing>();
}

}  // namespace gb
