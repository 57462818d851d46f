#pragma once
// The game's one source of random numbers; seedable so tests repeat.
#include <cstdint>
#include <random>

namespace gb {

class Random {
public:
    explicit Random(uint64_t seed = std::random_device{}()) : gen_(seed) {}
    void seed(uint64_t s) { gen_.seed(s); }
    // Integer in [a, b); returns a when the range is empty.
    int range(int a, int b) {
        if (b <= a) return a;
        return std::uniform_int_distribution<int>(a, b - 1)(gen_);
    }
    // Real in [a, b], both ends included.
    float range(float a, float b) {
        if (b <= a) return a;
        float t = static_cast<float>(gen_() - gen_.min()) / static_cast<float>(gen_.max() - gen_.min());
        return a + (b - a) * t;
    }
    float value() { return range(0.0f, 1.0f); }

private:
    std::mt19937_64 gen_;
};

}  // namespace gb
