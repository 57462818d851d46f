/*
 * Turns points and counts into marks, verdicts, moods, stars and board text. Nothing is kept
 * between calls; the one outside input is the random source given to draw_mark.
 */
#include "orders/judge_rules.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/engine/random.h"

namespace judge {

// Points 9.5 give 8.5 to 10 and points 0.5 give 0 to 2.5, so the range stays within 0 to 10 for
// such input.
MarkRange mark_range(float p) {
    if (p >= 9) return {p - 1, 10};
    if (p <= 1) return {0, p + 2};
    return {p - 1, p + 1};
}

int round_half_even(float value) {
    const double v = value;
    const double floor = std::floor(v);
    const double frac = v - floor;
    long n = static_cast<long>(floor);
    // An odd floor moves up on a tie: 3.5 becomes 4 while 2.5 stays 2.
    if (frac > 0.5 || (frac == 0.5 && n % 2 != 0)) ++n;
    return static_cast<int>(n);
}

int draw_mark(float points, gb::Random& random) {
    const MarkRange r = mark_range(points);
    return round_half_even(random.range(r.lo, r.hi));
}

Verdict verdict(float p) {
    if (p > 7) return Verdict::Congratulation;
    if (p > 4) return Verdict::ThatWasOk;
    return Verdict::Hummm;
}

float next_count(float count) {
    // Rounding every step keeps the error of 0.1 from piling up over a long count.
    return static_cast<float>(std::round((static_cast<double>(count) + 0.1) * 100.0) / 100.0);
}

std::string board_text(float count) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(count));
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    // "3.00" has become "3." here; the point kept the loop from eating the zeros of "10.00".
    if (!s.empty() && s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";
    return s;
}

Mood mood(int bites) {
    if (bites < 16) return Mood::Sad;
    if (bites <= 30) return Mood::Happy;
    return Mood::Excited;
}

int menu_stars(double score) {
    if (score > 0.7) return 3;
    if (score > 0.4) return 2;
    if (score > 0) return 1;
    return 0;
}

int order_stars(float p) {
    if (p > 7) return 3;
    if (p > 4) return 2;
    return 1;
}

int count_game(int played) {
    return played <= 4 ? played + 1 : played;
}

}  // namespace judge
