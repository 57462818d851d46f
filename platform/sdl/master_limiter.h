#pragma once
// The last stage of the mix: every clip is played a fixed amount quieter
// (kHeadroom) so that many can overlap inside the mixer's range, and this
// stage gives that level back and holds the sum under the ceiling. The gain
// drops at once when a peak would pass the ceiling and comes back slowly
// (kReleaseSeconds), so overlapping clips never clip and the level never
// pumps. Pure arithmetic on interleaved float frames: the audio thread's
// post-mix hook calls it, and tests feed it directly.
#include <cstddef>

namespace gb {

class MasterLimiter {
public:
    static constexpr float kHeadroom = 0.25f;        // clips enter the mixer 12 dB down
    static constexpr float kCeiling = 0.891f;        // -1 dBFS
    static constexpr double kReleaseSeconds = 0.25;  // time constant of the way back up

    explicit MasterLimiter(int sample_rate = 44100);

    // Makes up the headroom and limits, in place.
    void process(float* interleaved, size_t frames, int channels);

    float gain() const { return gain_; }
    // The most the gain may rise in one frame.
    float release_step() const { return release_; }

private:
    float release_;
    float gain_ = 1;
};

}  // namespace gb
