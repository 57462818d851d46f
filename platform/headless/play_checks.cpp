/*
 * Decides whether a command's arguments can be used, before any of its script runs.
 * check_play_arguments picks one rule by verb; a rule returns true, or writes the reason to why
 * and returns false. The rules index args without looking at its size first, so the argument count
 * must already have been checked, as PlayScript::parse does. Nothing is kept between calls.
 */
#include "platform/headless/play_checks.h"

#include <cmath>

#include "platform/engine/registry.h"
#include "platform/headless/play_script.h"

namespace gb {

namespace {

// A finite number within [lo, hi]; from_text alone takes "inf" and "nan".
bool number_in(const std::string& s, float lo, float hi) {
    float f;
    return from_text(s, f) && std::isfinite(f) && f >= lo && f <= hi;
}

bool whole_in(const std::string& s, int lo, int hi) {
    int i;
    return from_text(s, i) && i >= lo && i <= hi;
}

bool check_wait(const PlayCommand& c, std::string& why) {
    if (number_in(c.args[0], 0, static_cast<float>(kMaxWaitSeconds))) return true;
    why = "the wait must be a number of seconds from 0 to " + std::to_string(static_cast<int>(kMaxWaitSeconds));
    return false;
}

bool check_frames(const PlayCommand& c, std::string& why) {
    if (whole_in(c.args[0], 0, kMaxFrames)) return true;
    why = "the frame count must be a whole number from 0 to " + std::to_string(kMaxFrames);
    return false;
}

bool check_seed(const PlayCommand& c, std::string& why) {
    int i;
    if (from_text(c.args[0], i) && i >= 0) return true;
    why = "the seed must be a whole number from 0 to 2147483647";
    return false;
}

bool check_tilt(const PlayCommand& c, std::string& why) {
    for (const auto& a : c.args)
        if (!number_in(a, -kMaxTilt, kMaxTilt)) {
            why = "each tilt value must be a number from -16 to 16 (g)";
            return false;
        }
    return true;
}

bool check_click(const PlayCommand& c, std::string& why) {
    const std::string& target = c.args[0];
    // Both sides of the dot must be there, since find_button splits the name at the first dot:
    // "Oven.open" passes, while "Oven", ".open" and "Oven." are refused.
    const size_t dot = target.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == target.size()) {
        why = "the button is named CLASS.METHOD";
        return false;
    }
    int i;
    // The argument is optional; the size test keeps args[1] from being read when only the name was
    // given.
    if (c.args.size() == 2 && !from_text(c.args[1], i)) {
        why = "the button's argument must be a whole number";
        return false;
    }
    return true;
}

bool check_drag(const PlayCommand& c, std::string& why) {
    // The word and the count must agree: "drag cup by 5" has the three arguments of the "to" form
    // and is refused.
    if (c.args.size() == 3 && c.args[1] == "to") return true;
    if (c.args.size() == 4 && c.args[1] == "by") {
        if (number_in(c.args[2], -kMaxDragUnits, kMaxDragUnits) &&
            number_in(c.args[3], -kMaxDragUnits, kMaxDragUnits))
            return true;
        why = "the offsets must be numbers from -1000 to 1000";
        return false;
    }
    why = "write \"drag NAME to NAME\" or \"drag NAME by DX DY\"";
    return false;
}

bool check_expect(const PlayCommand& c, std::string& why) {
    const std::string& what = c.args[0];
    if ((what == "scene" || what == "requested" || what == "active" || what == "hidden" || what == "covered") &&
        c.args.size() == 2)
        return true;
    if (what == "blocked" && (c.args.size() == 2 || c.args.size() == 3)) {
        // Without its leading "blocked" the list has the shape of a click's, so "expect blocked
        // Oven.open 2" is checked as "Oven.open 2".
        PlayCommand button = c;
        button.args.erase(button.args.begin());
        return check_click(button, why);
    }
    if ((what == "store" || what == "text" || what == "static") && c.args.size() >= 3) return true;
    why = "expect takes scene, requested, active, hidden, covered or blocked with one name, "
          "or store, text or static with a name and a value";
    return false;
}

}  // namespace

bool check_play_arguments(const PlayCommand& c, std::string& why) {
    const std::string& v = c.verb;
    if (v == "wait") return check_wait(c, why);
    if (v == "frames") return check_frames(c, why);
    if (v == "seed") return check_seed(c, why);
    if (v == "tilt") return check_tilt(c, why);
    if (v == "click") return check_click(c, why);
    if (v == "drag") return check_drag(c, why);
    if (v == "expect") return check_expect(c, why);
    // Verbs with no rule here, such as tap or set, pass with no further look at their arguments.
    return true;
}

}  // namespace gb
