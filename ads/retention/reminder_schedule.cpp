/*
 * Turns the reminder list into text and back, with one table giving the state words for both
 * directions. parse takes the text line by line and accepts a line only if channel, number and
 * state all pass; one bad line drops the entire list.
 */
#include "ads/retention/reminder_schedule.h"

#include <algorithm>
#include <charconv>

namespace retention {

namespace {

constexpr struct {
    ReminderState state;
    std::string_view name;
} kStates[] = {
    {ReminderState::pending, "pending"},
    {ReminderState::shown, "shown"},
    {ReminderState::cancelled, "cancelled"},
    {ReminderState::missed, "missed"},
};

std::string_view name_of(ReminderState s) {
    for (const auto& e : kStates)
        if (e.state == s) return e.name;
    return "pending";
}

bool state_of(std::string_view name, ReminderState& out) {
    for (const auto& e : kStates)
        if (e.name == name) return out = e.state, true;
    return false;
}

// Lower-case letters and digits only, 1 to 32 of them; a space or newline in a channel would break
// the line format.
bool valid_channel(std::string_view c) {
    if (c.empty() || c.size() > 32) return false;
    for (char ch : c)
        if (!((ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9'))) return false;
    return true;
}

}  // namespace

std::string serialise(const std::vector<Reminder>& schedule) {
    std::string out;
    for (const Reminder& r : schedule) {
        out += r.channel;
        out += ' ';
        out += std::to_string(r.due_s);
        out += ' ';
        out += name_of(r.state);
        out += '\n';
    }
    return out;
}

bool parse(std::string_view text, std::vector<Reminder>& out) {
    out.clear();
    while (!text.empty()) {
        // The last line may lack its newline.
        size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        // Skips the newline too, but not past the end: for a last line "day1 5 shown" without one,
        // `end` is 12 and the 13 is capped to 12.
        text.remove_prefix(std::min(end + 1, text.size()));
        size_t a = line.find(' ');
        size_t b = a == std::string_view::npos ? a : line.find(' ', a + 1);
        // An empty line has no spaces and so counts as damage, while an empty text never enters
        // the loop and gives an empty list.
        if (b == std::string_view::npos) return out.clear(), false;
        Reminder r;
        r.channel = std::string(line.substr(0, a));
        std::string_view due = line.substr(a + 1, b - a - 1);
        // from_chars stops at the first character that is not part of the number, so "12x" reads
        // as 12 and is refused only because `p` is not at the end.
        auto [p, ec] = std::from_chars(due.data(), due.data() + due.size(), r.due_s);
        if (!valid_channel(r.channel) || ec != std::errc() || p != due.data() + due.size() ||
            !state_of(line.substr(b + 1), r.state))
            return out.clear(), false;
        out.push_back(std::move(r));
    }
    return true;
}

}  // namespace retention
