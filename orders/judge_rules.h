#pragma once
// The small rules that turn a score into what the child sees and hears:
// the judges' marks, the verdict, the figures' reaction, the eating mood and
// the result stars. Pure functions, so each threshold is tested by a table.
#include <string>

namespace gb {
class Random;
}

namespace judge {

// Where a judge's mark out of 10 is drawn from for the points P.
struct MarkRange {
    float lo = 0;
    float hi = 0;
};
MarkRange mark_range(float points);
// One judge's mark: a uniform real from the range, to the nearest whole
// number, a tie going to the even one.
int draw_mark(float points, gb::Random& random);
int round_half_even(float value);

enum class Verdict { Congratulation, ThatWasOk, Hummm };
Verdict verdict(float points);

// The judge figures cheer above this many points and sulk otherwise.
inline constexpr float kHappyAbove = 5.0f;
inline bool judges_happy(float points) { return points > kHappyAbove; }

// The running count as the boards show it: a plain decimal, no trailing zeros.
std::string board_text(float count);
// One step of the count-up: +0.1, rounded to two decimals.
float next_count(float count);

// The mood of the figure that ate the cake, by bites in one countdown.
enum class Mood { Sad, Happy, Excited };
Mood mood(int bites);

// Result stars (0..3): menu mode by the menu score 0..1 (compared in double
// precision), order mode by the judged points 0..10; free mode always 3.
int menu_stars(double score);
int order_stars(float points);
inline constexpr int kFreeStars = 3;

// A played-game counter after one more finished game: +1 while at most 4.
int count_game(int played);

}  // namespace judge
