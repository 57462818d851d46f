#pragma once
// Downloads and the connectivity probe as steps of a timed sequence: each
// is polled once a frame and always ends, answered or not (a service that
// never answers is given up on by the game clock).
#include <memory>
#include <string>

#include "platform/engine/sequence.h"
#include "platform/services/http.h"

namespace gb {
class World;
}

namespace promotion {

struct Fetched {
    bool ok = false;
    std::string body;
    std::string error;
};

struct PingAnswer {
    bool answered = false;
    int round_trip_ms = 0;
};

inline gb::HttpLimits descriptor_limits() { return {10.0, 5.0, 256 * 1024}; }
inline gb::HttpLimits media_limits() { return {60.0, 10.0, 16u * 1024u * 1024u}; }

// Round trips at or above this use the cache instead of downloading.
inline constexpr int kSlowRoundTripMs = 70;
inline constexpr double kPingGiveUpSeconds = 5.0;

gb::Task fetch(gb::World* world, std::string url, gb::HttpLimits limits, std::shared_ptr<Fetched> out);
gb::Task probe(gb::World* world, std::shared_ptr<PingAnswer> out);

}  // namespace promotion
