#pragma once
// Easing curves for tweens: Robert Penner's equations, looked up in a table
// by curve and direction. Every curve maps t = 0 to 0 and t = 1 to 1; back
// and elastic overshoot in between, so callers must not clamp the result.
#include <string_view>

namespace gb {

enum class EaseCurve { Linear, Sine, Quad, Back, Bounce, Elastic };
enum class EaseDirection { In, Out, InOut };

inline constexpr int kEaseCurves = 6;
inline constexpr int kEaseDirections = 3;

// The named curves scripts pick from. The value is curve * 3 + direction, so
// an Ease indexes the table directly (Linear is the same in all directions).
enum class Ease {
    Linear = 0,
    InSine = 3,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    InElastic,
    OutElastic,
    InOutElastic,
};

constexpr Ease make_ease(EaseCurve c, EaseDirection d) {
    return c == EaseCurve::Linear
               ? Ease::Linear
               : static_cast<Ease>(static_cast<int>(c) * kEaseDirections + static_cast<int>(d));
}
constexpr EaseCurve curve_of(Ease e) {
    return static_cast<EaseCurve>(static_cast<int>(e) / kEaseDirections);
}
constexpr EaseDirection direction_of(Ease e) {
    return static_cast<EaseDirection>(static_cast<int>(e) % kEaseDirections);
}

using EaseFn = float (*)(float);

// The function for a curve and direction; t is expected in 0..1.
EaseFn ease_function(EaseCurve c, EaseDirection d);
float ease(EaseCurve c, EaseDirection d, float t);
float ease(Ease e, float t);

// "OutBounce", "InOutSine", "Linear"...; false for an unknown name (scene data
// and debug dumps use these names).
bool ease_from_name(std::string_view name, Ease& out);
const char* ease_name(Ease e);

}  // namespace gb
