/*
 * Turns a play script into checked commands and carries them out against a World, a little on each
 * frame. parse splits every line into a verb and arguments and checks them before anything runs.
 * tick then runs commands in order from pc_ until one needs another frame; phase_ remembers how
 * far that command has got and goes back to 0 for the next. Input commands only change the world's
 * InputState and leave the frame to act on it. The first failure is recorded by fail, and later
 * ticks run no more commands.
 */
#include "platform/headless/play_script.h"

#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/engine/button.h"
#include "platform/engine/host.h"
#include "platform/engine/pointer_system.h"
#include "platform/engine/registry.h"
#include "platform/engine/store.h"
#include "platform/engine/visuals.h"
#include "platform/engine/world.h"
#include "platform/headless/play_checks.h"
#include "platform/headless/press_check.h"

namespace gb {

namespace {

constexpr int kDragSteps = 12;  // frames a drag takes between press and release

// Splits on white space, with double quotes holding a token together: drag "milk pack" to bowl
// gives drag, milk pack, to, bowl. A quote counts only at the start of a token, there are no
// escapes, and "" gives an empty token.
bool tokenize(const std::string& line, std::vector<std::string>& out, std::string& error) {
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        if (i >= line.size()) break;
        std::string tok;
        if (line[i] == '"') {
            size_t end = line.find('"', i + 1);
            if (end == std::string::npos) {
                error = "unclosed quote";
                return false;
            }
            tok = line.substr(i + 1, end - i - 1);
            i = end + 1;
        } else {
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) tok += line[i++];
        }
        out.push_back(std::move(tok));
    }
    return true;
}

// Joins v[from] up to but not including v[to] with single spaces. Wider gaps between tokens are
// therefore lost, while spaces inside a quoted token stay.
std::string join(const std::vector<std::string>& v, size_t from, size_t to = std::string::npos) {
    std::string out;
    for (size_t i = from; i < v.size() && i < to; ++i) out += (out.empty() ? "" : " ") + v[i];
    return out;
}

bool parse_float(const std::string& s, float& out) { return from_text(s, out); }
bool parse_int(const std::string& s, int& out) { return from_text(s, out); }

// A number the parse already checked; the standard library's stof would throw
// on a subnormal such as 1e-40.
float number(const std::string& s) {
    float f = 0;
    return from_text(s, f) ? f : 0.0f;
}

// Compares as text first, then as numbers within 0.0001, so "0.5" equals "0.50". When either side
// is not a number, only identical text matches.
bool same_value(const std::string& expected, const std::string& found) {
    if (expected == found) return true;
    float a, b;
    return parse_float(expected, a) && parse_float(found, b) && std::fabs(a - b) <= 1e-4f;
}

// Looks for an active object first, then takes the first one visited, hidden ones included, whose
// name or path matches. Callers use it to tell "hidden" from "not there at all".
GameObject* find_any(const World& world, const std::string& name) {
    if (GameObject* o = world.find(name)) return o;
    GameObject* found = nullptr;
    world.visit_all([&](GameObject& o) {
        if (!found && (o.name() == name || o.path() == name)) found = &o;
    });
    return found;
}

// Arity of each verb: min and max argument tokens.
struct VerbShape {
    const char* verb;
    size_t min, max;
};
// The counts leave out the verb itself. A maximum of 99 stands for "no real limit", and parse
// words any maximum above 10 as "or more".
constexpr VerbShape kVerbs[] = {
    {"start", 1, 1}, {"wait", 1, 1},    {"frames", 1, 1}, {"tap", 1, 1},  {"press", 1, 1},
    {"release", 0, 0}, {"drag", 3, 4},  {"click", 1, 2},  {"tilt", 3, 3}, {"back", 0, 0},
    {"seed", 1, 1},  {"set", 2, 99},   {"expect", 2, 99}, {"shot", 1, 1},
    {"move", 2, 2},
};

}  // namespace

bool PlayScript::parse(const std::string& text, const std::string& file, PlayScript& out, std::string& error) {
    // Starts from a fresh script, so anything set on out beforehand is lost. On an error, out
    // still holds the commands read before the bad line.
    out = PlayScript{};
    out.file_ = file;
    std::istringstream in(text);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        // Blank and comment lines count too, so the number in a message matches the line in the
        // script.
        ++n;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Any white space counts as blank, vertical tabs and form feeds too.
        size_t first = line.find_first_not_of(" \t\v\f\r\n");
        if (first == std::string::npos || line[first] == '#') continue;
        PlayCommand c;
        c.line = n;
        c.text = line.substr(first);
        std::vector<std::string> tokens;
        std::string why;
        if (!tokenize(line, tokens, why)) {
            error = file + ":" + std::to_string(n) + ": " + why;
            return false;
        }
        if (tokens.empty()) continue;
        c.verb = tokens[0];
        c.args.assign(tokens.begin() + 1, tokens.end());
        c.rest = join(tokens, 1);
        const VerbShape* shape = nullptr;
        for (auto& v : kVerbs)
            if (c.verb == v.verb) shape = &v;
        if (!shape) {
            error = file + ":" + std::to_string(n) + ": unknown command \"" + c.verb + "\"";
            return false;
        }
        // This must come before check_play_arguments, whose rules read args[0] and beyond without
        // checking that they exist.
        if (c.args.size() < shape->min || c.args.size() > shape->max) {
            error = file + ":" + std::to_string(n) + ": \"" + c.verb + "\" takes " + std::to_string(shape->min) +
                    (shape->max == shape->min ? "" : (shape->max > 10 ? " or more" : " to " + std::to_string(shape->max))) +
                    " argument(s)";
            return false;
        }
        if (!check_play_arguments(c, why)) {
            error = file + ":" + std::to_string(n) + ": cannot read \"" + c.text + "\": " + why;
            return false;
        }
        out.commands_.push_back(std::move(c));
    }
    return true;
}

bool PlayScript::load(const std::filesystem::path& file, PlayScript& out, std::string& error) {
    std::error_code ec;
    // Some platforms let a folder be opened as a stream that yields no text; that would parse as
    // an empty script, and an empty script passes. A missing file gives false here and is reported
    // by the open below.
    if (std::filesystem::is_directory(file, ec)) {
        error = file.string() + ": is a folder, not a play script";
        return false;
    }
    std::ifstream in(file);
    if (!in) {
        error = file.string() + ": cannot open the play script";
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return parse(ss.str(), file.string(), out, error);
}

// Returns true because run's true means "finished", so a command can end with "return fail(...)".
// tick looks at status_ before it moves pc_, and so stops on the failed command.
bool PlayScript::fail(const PlayCommand& c, const std::string& what) {
    status_ = Status::Failed;
    failure_ = file_ + ":" + std::to_string(c.line) + ": " + c.text + ": " + what;
    return true;
}

// A null result means the failure is already recorded; the caller only has to return true.
GameObject* PlayScript::lookup(const PlayCommand& c, World& world, const std::string& name) {
    GameObject* o = world.find(name);
    if (!o) {
        if (trace) std::cout << "trace: no active object \"" << name << "\" (line " << c.line << ")\n";
        GameObject* hidden = find_any(world, name);
        fail(c, hidden ? "object \"" + name + "\" is hidden" : "no object \"" + name + "\"");
    }
    return o;
}

// Presses only when aim_press finds that the press would reach the target; otherwise it records
// the reason and returns false, and the pointer is left alone.
bool PlayScript::press_at(const PlayCommand& c, World& world, GameObject& target) {
    const PressAim aim = aim_press(world, target);
    if (trace)
        std::cout << "trace: line " << c.line << ": " << c.text << ": aimed at \"" << target.path() << "\" "
                  << point_text(aim.point) << ", received by "
                  << (aim.receiver ? "\"" + aim.receiver->path() + "\"" : std::string("nothing")) << "\n";
    if (!aim.reaches) {
        fail(c, aim.why);
        return false;
    }
    world.input().press_pointer(aim.point);
    return true;
}

// The active button bound to CLASS.METHOD (args[first]) with the optional
// argument args[first + 1]. An interactable one wins; a disabled or hidden one
// is still returned or named, so the failure can say why it cannot be pressed.
GameObject* PlayScript::find_button(World& world, const std::vector<std::string>& args, size_t first,
                                    std::string& why) {
    const std::string& target = args[first];
    const std::string cls = target.substr(0, target.find('.'));
    const std::string method = target.substr(target.find('.') + 1);
    int arg = 0;
    const bool with_arg = args.size() == first + 2 && parse_int(args[first + 1], arg);
    GameObject *live = nullptr, *disabled = nullptr, *hidden = nullptr;
    world.visit_all([&](GameObject& o) {
        auto* b = o.get<Button>();
        // With an argument, only a button carrying that same value matches. Without one, the
        // carried value is ignored, so "click Shop.buy" can take a buy button with any argument.
        if (!b || !b->enabled() || b->method != method || (with_arg && (!b->has_arg || b->arg != arg))) return;
        Script* r = b->receiver();
        if (!r || std::string(r->kind()) != cls) return;
        // Each slot keeps the first match visited. Being hidden is tested first, so a hidden
        // button lands in hidden whether or not it is interactable.
        GameObject*& slot = !o.active() ? hidden : b->interactable ? live : disabled;
        if (!slot) slot = &o;
    });
    const std::string named = target + (with_arg ? " " + args[first + 1] : "");
    if (live) return live;
    if (disabled) return disabled;  // aim_press says it is disabled
    why = hidden ? "the button bound to " + named + ", \"" + hidden->path() + "\", is hidden"
                 : "no active button is bound to " + named;
    return nullptr;
}

// Call this once before each frame. Commands that finish at once run together in a single tick, so
// an expect sees the state right after the command before it. Once the script has passed or
// failed, further calls return the same status.
PlayScript::Status PlayScript::tick(World& world) {
    // A window's backend reads its own tilt (keys, sensor, or flat) on every
    // frame; the play's hand keeps the device where its last tilt put it.
    if (held_tilt_) world.input().acceleration = *held_tilt_;
    while (status_ == Status::Running) {
        if (pc_ >= commands_.size()) {
            status_ = Status::Passed;
            break;
        }
        const PlayCommand& c = commands_[pc_];
        bool done = run(c, world);
        // A failed command also returns true, so status_ has to be checked before done is trusted.
        if (status_ != Status::Running) break;
        if (!done) return status_;  // this command needs the coming frame
        ++pc_;
        phase_ = 0;
    }
    return status_;
}

// Called again on each tick until it returns true. False means "let a frame pass first", and the
// command must have changed phase_ or be waiting on the clock, or it would never end.
bool PlayScript::run(const PlayCommand& c, World& world) {
    InputState& in = world.input();
    const std::string& v = c.verb;
    if (v == "start") {
        if (!world.scenes().load_now(c.args[0])) return fail(c, world.scenes().last_error());
        return true;
    }
    if (v == "wait") {
        // The end time is fixed on the first call only. The small allowance covers rounding in the
        // summed frame times, which could otherwise cost one extra frame. "wait 0" ends without a
        // frame.
        if (phase_++ == 0) until_ = world.time() + number(c.args[0]);
        return world.time() + 1e-6 >= until_;
    }
    // For "frames 3" the calls see 0, 1 and 2 and ask for a frame each time; the fourth sees 3 and
    // ends. "frames 0" ends at once.
    if (v == "frames") return phase_++ >= std::stoi(c.args[0]);
    if (v == "tilt") {
        held_tilt_ = Vec3{number(c.args[0]), number(c.args[1]), number(c.args[2])};
        in.acceleration = *held_tilt_;
        return true;
    }
    if (v == "seed") {
        world.random().seed(std::stoull(c.args[0]));
        return true;
    }
    // This comes before the plain set, so the word static in first place never names a store key.
    if (v == "set" && c.args[0] == "static") {
        // A class-wide value, so a play can start a step in the middle of a chain.
        if (c.args.size() < 3) return fail(c, "set static takes CLASS.FIELD VALUE");
        const auto* st = world.registry().find_static(c.args[1]);
        if (!st) return fail(c, "no class-wide value \"" + c.args[1] + "\" is registered");
        if (!st->write(join(c.args, 2))) return fail(c, "cannot write \"" + join(c.args, 2) + "\" to " + c.args[1]);
        return true;
    }
    if (v == "set") {
        std::string value = join(c.args, 1);
        int i;
        float f;
        // The type follows from the text, whole number first: 5 is stored as an int, 0.5 as a
        // float and on as a string. The store check in check tries the types in the same order.
        if (parse_int(value, i))
            world.store().set_int(c.args[0], i);
        else if (parse_float(value, f))
            world.store().set_float(c.args[0], f);
        else
            world.store().set_string(c.args[0], value);
        return true;
    }
    // Input commands end one frame after their last input, so the next
    // command sees what that input did.
    if (v == "back") {
        switch (phase_++) {
            case 0: in.press_back(); return false;
            case 1: in.release_back(); return false;
            default: return true;
        }
    }
    if (v == "release") {
        if (phase_++ == 0) {
            in.release_pointer(in.pointer);
            return false;
        }
        return true;
    }
    if (v == "press" || v == "tap") {
        // The press goes in on the first call and a frame follows. press then ends with the
        // pointer still down; tap releases on the second call and ends on the third, two frames in
        // all.
        if (phase_ == 0) {
            GameObject* o = lookup(c, world, c.args[0]);
            if (!o) return true;
            if (!press_at(c, world, *o)) return true;
            ++phase_;
            return false;
        }
        if (v == "tap" && phase_ == 1) {
            in.release_pointer(in.pointer);
            ++phase_;
            return false;
        }
        return true;
    }
    if (v == "click") {
        if (phase_ == 0) {
            std::string why;
            GameObject* hit = find_button(world, c.args, 0, why);
            if (!hit) {
                if (trace) std::cout << "trace: line " << c.line << ": " << c.text << ": " << why << "\n";
                return fail(c, why);
            }
            if (!press_at(c, world, *hit)) return true;
            ++phase_;
            return false;
        }
        if (phase_++ == 1) {
            in.release_pointer(in.pointer);
            return false;
        }
        return true;
    }
    // "move to NAME": the held finger slides to NAME without letting go, so a
    // drag can pass several places (press, move, move, release).
    if (v == "move") {
        if (phase_ == 0) {
            if (c.args[0] != "to") return fail(c, "expected \"move to NAME\"");
            GameObject* t = lookup(c, world, c.args[1]);
            if (!t) return true;
            // Both ends are fixed here, so the path does not follow a target that moves meanwhile.
            // There is no return: the first step is made in this same call, and the slide takes 12
            // frames.
            from_ = in.pointer;
            to_ = PointerSystem::screen_point_of(world, *t);
            ++phase_;
        }
        if (phase_ <= kDragSteps) {
            float t = static_cast<float>(phase_) / kDragSteps;
            in.move_pointer(from_ + (to_ - from_) * t);
            ++phase_;
            return false;
        }
        return true;
    }
    if (v == "drag") {
        if (phase_ == 0) {
            GameObject* o = lookup(c, world, c.args[0]);
            if (!o) return true;
            // The press goes straight to the object's screen point, without the aim check that
            // press, tap and click make.
            from_ = PointerSystem::screen_point_of(world, *o);
            if (c.args[1] == "to") {
                GameObject* t = lookup(c, world, c.args[2]);
                if (!t) return true;
                to_ = PointerSystem::screen_point_of(world, *t);
            } else {
                float dx = number(c.args[2]), dy = number(c.args[3]);
                // The offset is added to the object's world position before the change to screen
                // coordinates, so DX and DY are not pixels.
                to_ = PointerSystem::to_screen(world, *o, o->world_position().xy() + Vec2{dx, dy});
            }
            in.press_pointer(from_);
            ++phase_;
            return false;
        }
        if (phase_ <= kDragSteps) {
            // Phases 1 to 12 move the pointer by twelfths: phase 3 is a quarter of the way, and
            // phase 12 lands exactly on to_.
            float t = static_cast<float>(phase_) / kDragSteps;
            in.move_pointer(from_ + (to_ - from_) * t);
            ++phase_;
            return false;
        }
        // The release has phase 13 to itself, after the frame that saw the pointer at to_. With
        // the press and the moves, a drag takes 14 frames.
        if (phase_++ == kDragSteps + 1) {
            in.release_pointer(to_);
            return false;
        }
        return true;
    }
    if (v == "expect") return check(c, world);
    if (v == "shot") {
        // A window run saves the frame; a headless one has none and says so.
        std::string why;
        // A picture that cannot be saved is only reported; the script goes on.
        if (world.host().capture_screen_to(c.args[0], why))
            std::cout << "play: saved " << c.args[0] << "\n";
        else
            std::cout << file_ << ":" << c.line << ": shot " << c.args[0] << ": not saved: " << why << "\n";
        return true;
    }
    return fail(c, "unknown command");
}

// Looks at the world once, as it is now, and does not wait for a condition to come true; a script
// needs a wait or frames command before it for that. Each path returns true, and a mismatch shows
// only in status_.
bool PlayScript::check(const PlayCommand& c, World& world) {
    const std::string& what = c.args[0];
    const std::string& name = c.args[1];
    std::string expected = join(c.args, 2);
    if (what == "scene") {
        if (world.scenes().current() != name) fail(c, "found scene \"" + world.scenes().current() + "\"");
        return true;
    }
    if (what == "requested") {
        // This is the scene last asked for, which is kept apart from the current scene compared
        // above.
        const std::string& asked = world.scenes().last_requested();
        if (asked != name) fail(c, asked.empty() ? "no scene was requested" : "the last request was \"" + asked + "\"");
        return true;
    }
    if (what == "disabled") {
        // Shown, but its button does not take presses (a switch while the oven bakes).
        GameObject* o = lookup(c, world, name);
        if (!o) return true;
        const auto* b = o->get<Button>();
        if (!b) return fail(c, "it has no button");
        if (b->enabled() && b->interactable) fail(c, "its button takes presses");
        return true;
    }
    if (what == "active") {
        if (!world.find(name)) {
            if (trace) std::cout << "trace: no active object \"" << name << "\" (line " << c.line << ")\n";
            fail(c, find_any(world, name) ? "it is hidden" : "no object \"" + name + "\"");
        }
        return true;
    }
    if (what == "hidden") {
        // find_any prefers an active object, so when two share a name and one is active, this
        // check fails.
        GameObject* o = find_any(world, name);
        if (!o) {
            if (trace) std::cout << "trace: no object \"" << name << "\" (line " << c.line << ")\n";
            fail(c, "no object \"" + name + "\"");
        } else if (o->active()) {
            fail(c, "it is active");
        }
        return true;
    }
    if (what == "covered" || what == "blocked") {
        // The opposite of a press: something must take or swallow it.
        GameObject* o = nullptr;
        if (what == "covered") {
            o = lookup(c, world, name);
            if (!o) return true;
        } else {
            std::string why;
            std::vector<std::string> button(c.args.begin() + 1, c.args.end());
            o = find_button(world, button, 0, why);
            if (!o) return fail(c, why);
        }
        const PressAim aim = aim_press(world, *o);
        if (trace)
            std::cout << "trace: line " << c.line << ": expect " << what << " aimed at \"" << o->path() << "\" "
                      << point_text(aim.point) << ", received by "
                      << (aim.receiver ? "\"" + aim.receiver->path() + "\"" : std::string("nothing")) << "\n";
        // Not reaching the object is not enough: a press that fails for another reason, with
        // nothing in the way, fails the check too.
        if (aim.reaches)
            fail(c, "a press at " + point_text(aim.point) + " reaches \"" + o->path() + "\"");
        else if (!aim.cover)
            fail(c, "nothing covers \"" + o->path() + "\", yet a press would not reach it: " + aim.why);
        return true;
    }
    if (what == "store") {
        Store& s = world.store();
        std::string found;
        int i;
        float f;
        // The expected text picks the type to read. A missing key reads as "(absent)", so "expect
        // store KEY (absent)" checks that a key was never set or is gone.
        if (!s.has_key(name))
            found = "(absent)";
        else if (parse_int(expected, i))
            found = std::to_string(s.get_int(name));
        else if (parse_float(expected, f))
            found = to_text(s.get_float(name));
        else
            found = s.get_string(name);
        if (!same_value(expected, found)) fail(c, "found " + found);
        return true;
    }
    if (what == "text") {
        GameObject* o = lookup(c, world, name);
        if (!o) return true;
        auto* t = o->get<Text>();
        if (!t) return fail(c, "object \"" + name + "\" has no text");
        // Text must match exactly, with no numeric tolerance. Quote expected text that has several
        // spaces in a row, since join puts only one between tokens.
        if (t->text != expected) fail(c, "found \"" + t->text + "\"");
        return true;
    }
    if (what == "static") {
        const auto* st = world.registry().find_static(name);
        if (!st) return fail(c, "no class-wide value \"" + name + "\" is registered");
        std::string found = st->read();
        // Values are compared as text or as close numbers, so a float that reads back with
        // different digits can still match.
        if (!same_value(expected, found)) fail(c, "found " + found);
        return true;
    }
    return fail(c, "unknown check \"" + what + "\"");
}

}  // namespace gb
