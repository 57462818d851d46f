/*
 * Turns a curve, a direction and a progress value t into an eased value. The curve functions sit
 * in kTable, and both ease overloads reach them through ease_function; the Ease overload first
 * splits its value into row and column. Names take two other paths: ease_name reads a flat list by
 * value, while ease_from_name matches a direction prefix and then a curve name. The tables rely on
 * the order of the enums in the header, so they have to change together.
 */
#include "platform/engine/easing.h"

#include <cmath>

namespace gb {

namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kBack = 1.70158f;  // Penner's overshoot, about 10 %
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElastic = 2 * kPi / 3;          // period 0.3
constexpr float kElasticInOut = 2 * kPi / 4.5f;  // period 0.45

float linear(float t) {
    return t;
}

float in_sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float out_sine(float t) {
    return std::sin(t * kPi / 2);
}
float in_out_sine(float t) {
    return -(std::cos(kPi * t) - 1) / 2;
}

float in_quad(float t) {
    return t * t;
}
float out_quad(float t) {
    return 1 - (1 - t) * (1 - t);
}
float in_out_quad(float t) {
    if (t < 0.5f) return 2 * t * t;
    float u = -2 * t + 2;
    return 1 - u * u / 2;
}

float in_back(float t) {
    return (kBack + 1) * t * t * t - kBack * t * t;
}
float out_back(float t) {
    float u = t - 1;
    return 1 + (kBack + 1) * u * u * u + kBack * u * u;
}
float in_out_back(float t) {
    // Each half runs at double speed and half height. They meet at 0.5 when t = 0.5, where u is 1
    // in the first formula and -1 in the second.
    if (t < 0.5f) {
        float u = 2 * t;
        return u * u * ((kBackInOut + 1) * u - kBackInOut) / 2;
    }
    float u = 2 * t - 2;
    return (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2) / 2;
}

float out_bounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    // All four arcs share the steepness n, which equals d * d, so the first reaches 1 at t = 1 /
    // d. The second has its low point of 0.75 at 1.5 / d and is back at 1 at 2 / d.
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    if (t >= 1) return 1;  // the last arc lands a rounding error away from 1
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
float in_bounce(float t) {
    return 1 - out_bounce(1 - t);
}
float in_out_bounce(float t) {
    return t < 0.5f ? (1 - out_bounce(1 - 2 * t)) / 2 : (1 + out_bounce(2 * t - 1)) / 2;
}

float in_elastic(float t) {
    // The formula alone misses 0 slightly: at t = 0 it gives about -0.0005.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * kElastic);
}
float out_elastic(float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * kElastic) + 1;
}
float in_out_elastic(float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (t < 0.5f) return -(std::exp2(20 * t - 10) * std::sin((20 * t - 11.125f) * kElasticInOut)) / 2;
    return std::exp2(-20 * t + 10) * std::sin((20 * t - 11.125f) * kElasticInOut) / 2 + 1;
}

// Rows follow EaseCurve, columns EaseDirection. Linear fills its whole row so that no direction
// needs a special case.
constexpr EaseFn kTable[kEaseCurves][kEaseDirections] = {
    {linear, linear, linear},
    {in_sine, out_sine, in_out_sine},
    {in_quad, out_quad, in_out_quad},
    {in_back, out_back, in_out_back},
    {in_bounce, out_bounce, in_out_bounce},
    {in_elastic, out_elastic, in_out_elastic},
};

constexpr const char* kCurveNames[kEaseCurves] = {"Linear", "Sine", "Quad", "Back", "Bounce", "Elastic"};
constexpr const char* kDirectionNames[kEaseDirections] = {"In", "Out", "InOut"};

// Indexed by the Ease value, so Linear also fills places 1 and 2 to put InSine at 3.
constexpr const char* kEaseNames[] = {
    "Linear",   "Linear",    "Linear",      "InSine",    "OutSine",    "InOutSine",
    "InQuad",   "OutQuad",   "InOutQuad",   "InBack",    "OutBack",    "InOutBack",
    "InBounce", "OutBounce", "InOutBounce", "InElastic", "OutElastic", "InOutElastic",
};

}  // namespace

EaseFn ease_function(EaseCurve c, EaseDirection d) {
    return kTable[static_cast<int>(c)][static_cast<int>(d)];
}

float ease(EaseCurve c, EaseDirection d, float t) {
    return ease_function(c, d)(t);
}

float ease(Ease e, float t) {
    // For example, OutQuad is 7: 7 / 3 gives row 2 and 7 % 3 gives column 1.
    return ease_function(curve_of(e), direction_of(e))(t);
}

const char* ease_name(Ease e) {
    return kEaseNames[static_cast<int>(e)];
}

bool ease_from_name(std::string_view name, Ease& out) {
    if (name == "Linear") {
        out = Ease::Linear;
        return true;
    }
    // "InOutSine" finds no curve "OutSine" under In, then matches InOut with Sine: 1 * 3 + 2 = 5.
    // Curves start at 1, so "InLinear" is refused. On false, out is left untouched.
    for (int d = 0; d < kEaseDirections; ++d) {
        std::string_view dir = kDirectionNames[d];
        if (name.substr(0, dir.size()) != dir) continue;
        std::string_view rest = name.substr(dir.size());
        // "In" is a prefix of "InOut": only a full curve name after it counts.
        for (int c = 1; c < kEaseCurves; ++c)
            if (rest == kCurveNames[c]) {
                out = make_ease(static_cast<EaseCurve>(c), static_cast<EaseDirection>(d));
                return true;
            }
    }
    return false;
}

}  // namespace gb
