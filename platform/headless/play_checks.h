#pragma once
// The argument rules of each play-script command, checked once at parse time
// so that running a script never meets a number it cannot use.
#include <string>

namespace gb {

struct PlayCommand;

// Limits that keep every script finite: no wait or frame count can hang the
// runner, no tilt or drag offset can overflow what it feeds.
inline constexpr double kMaxWaitSeconds = 3600;
inline constexpr int kMaxFrames = 60 * 3600;
inline constexpr float kMaxTilt = 16;        // g
inline constexpr float kMaxDragUnits = 1000;  // world or canvas units

// True when `c`'s arguments fit its verb; otherwise `why` says what is wrong.
bool check_play_arguments(const PlayCommand& c, std::string& why);

}  // namespace gb
