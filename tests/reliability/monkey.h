#pragma once
// A seeded random child on the real scenes: taps (half of them on something
// that takes presses), drags, the back key, tilts and pauses. The same seed on
// the same scene gives the same run, so any failure replays.
#include <cstdint>
#include <map>
#include <random>
#include <string>

#include "platform/engine/math.h"

namespace gb {
class Game;
}

namespace monkey {

struct Counts {
    long long frames = 0, taps = 0, drags = 0, backs = 0, tilts = 0;
};

class Monkey {
public:
    Monkey(gb::Game& game, uint64_t seed) : game_(game), rng_(seed) {}

    // A monkey that stays: no back key, and a press that would land on a
    // home button is skipped, so it goes deeper into a chain instead of home.
    bool stay = false;

    // Steps `frames` frames of random input.
    void run(long long frames);
    const Counts& counts() const { return counts_; }
    // Frames spent in each scene the run reached.
    const std::map<std::string, long long>& scene_frames() const { return scene_frames_; }

private:
    gb::Vec2 random_point();
    gb::Vec2 some_target();
    void step();
    bool would_go_home(gb::Vec2 at);

    gb::Game& game_;
    std::mt19937_64 rng_;
    Counts counts_;
    std::map<std::string, long long> scene_frames_;
};

}  // namespace monkey
