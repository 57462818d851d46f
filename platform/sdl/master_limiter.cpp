/*
 * Scales each frame by one gain shared by its channels, and carries that gain between calls so a
 * block continues where the last one ended.
 */
#include "platform/sdl/master_limiter.h"

#include <algorithm>
#include <cmath>

namespace gb {

// A rate of zero or less counts as 1, which keeps the division finite.
MasterLimiter::MasterLimiter(int sample_rate)
    : release_(static_cast<float>(1.0 - std::exp(-1.0 / (kReleaseSeconds * std::max(sample_rate, 1))))) {}

void MasterLimiter::process(float* interleaved, size_t frames, int channels) {
    constexpr float kMakeUp = 1.0f / kHeadroom;
    for (size_t f = 0; f < frames; ++f) {
        float* frame = interleaved + f * static_cast<size_t>(channels);
        float peak = 0;
        for (int c = 0; c < channels; ++c) peak = std::max(peak, std::fabs(frame[c] * kMakeUp));
        const float wanted = peak > kCeiling ? kCeiling / peak : 1.0f;
        // A peak sample of 0.5 becomes 2.0 after make-up, so a gain of 1 falls at once to 0.4455
        // and 0.891 comes out.
        gain_ = wanted < gain_ ? wanted : gain_ + (wanted - gain_) * release_;
        const float g = kMakeUp * gain_;
        for (int c = 0; c < channels; ++c) frame[c] *= g;
    }
}

}  // namespace gb
