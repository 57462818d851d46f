// The master limiter on made-up mixes: a quiet clip passes at its own level,
// overlapping loud clips never pass the ceiling, and the level comes back
// smoothly once the overlap ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/sdl/master_limiter.h"

namespace {

using gb::MasterLimiter;

constexpr int kRate = 44100;

// `voices` sines of 0.89 each (clips peak at -1 dBFS) as the mixer hands them
// over: each already lowered by the headroom, summed, stereo.
std::vector<float> mix(int voices, double seconds, float each = 0.89f) {
    const auto frames = static_cast<size_t>(seconds * kRate);
    std::vector<float> out(frames * 2);
    for (size_t f = 0; f < frames; ++f) {
        float v = 0;
        for (int k = 0; k < voices; ++k)
            v += each * MasterLimiter::kHeadroom *
                 static_cast<float>(std::sin(2 * std::numbers::pi * (220.0 * (k + 1) + 3 * k) * f / kRate));
        out[2 * f] = out[2 * f + 1] = v;
    }
    return out;
}

float peak(const std::vector<float>& v) {
    float p = 0;
    for (float x : v) p = std::max(p, std::fabs(x));
    return p;
}

TEST(MasterLimiter, OverlappingClipsNeverPassTheCeiling) {
    for (int voices : {1, 2, 3, 4}) {
        SCOPED_TRACE(voices);
        MasterLimiter lim(kRate);
        auto buf = mix(voices, 0.5);
        lim.process(buf.data(), buf.size() / 2, 2);
        EXPECT_LE(peak(buf), MasterLimiter::kCeiling + 1e-6f);
    }
}

TEST(MasterLimiter, AQuietClipComesOutAtItsOwnLevel) {
    MasterLimiter lim(kRate);
    auto buf = mix(1, 0.2, 0.5f);
    const auto in = buf;
    lim.process(buf.data(), buf.size() / 2, 2);
    for (size_t i = 0; i < buf.size(); ++i) ASSERT_NEAR(buf[i], in[i] / MasterLimiter::kHeadroom, 1e-6f);
    EXPECT_EQ(lim.gain(), 1.0f);
}

TEST(MasterLimiter, TheLevelComesBackSmoothlyAfterAnOverlap) {
    MasterLimiter lim(kRate);
    auto loud = mix(4, 0.3);
    lim.process(loud.data(), loud.size() / 2, 2);
    const float held = lim.gain();
    EXPECT_LT(held, 0.5f);
    auto quiet = mix(1, 1.5, 0.3f);
    float last = lim.gain();
    float biggest_rise = 0;
    for (size_t f = 0; f < quiet.size() / 2; ++f) {
        lim.process(quiet.data() + 2 * f, 1, 2);
        biggest_rise = std::max(biggest_rise, lim.gain() - last);
        last = lim.gain();
    }
    EXPECT_LE(biggest_rise, lim.release_step() + 1e-6f) << "no jump back up";
    EXPECT_GT(lim.gain(), 0.99f) << "back to full level within a second or so";
}

}  // namespace
