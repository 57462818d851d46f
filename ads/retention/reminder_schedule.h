#pragma once
// The month of reminders as kept in the store, one reminder a line:
//   "<channel> <due, Unix seconds UTC> <state>\n"
// A damaged text reads as no schedule (nothing is shown, nothing crashes).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace retention {

enum class ReminderState {
    pending,    // waits for its day
    shown,      // handed to the desktop
    cancelled,  // switched off in the parents' corner before its day
    missed,     // its day passed while the game was closed and a later one was shown instead
};

struct Reminder {
    std::string channel;  // "day1" ... "day31"
    int64_t due_s = 0;
    ReminderState state = ReminderState::pending;
    friend bool operator==(const Reminder&, const Reminder&) = default;
};

std::string serialise(const std::vector<Reminder>& schedule);
// False (and `out` empty) on a damaged text.
bool parse(std::string_view text, std::vector<Reminder>& out);

}  // namespace retention
