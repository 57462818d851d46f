/*
 * Turns the program's arguments into an AppOptions and builds the texts that explain them.
 * parse_options walks the list once, left to right, and gives up at the first bad argument with a
 * message in `error`, so a caller gets either a full set of options or none. The three text
 * functions only build strings: help_text starts with usage_text and sets the output of
 * scene_list_text between the options and the play-script commands.
 */
#include "app/options.h"

#include <charconv>

const char* usage_text() {
    return "usage: glimmerbake [--scene NAME] [--data-dir PATH] [--scenes-dir DIR] [--assets-dir DIR]\n"
           "                   [--headless] [--frames N] [--play FILE] [--trace] [--seed N]\n"
           "                   [--check-scenes] [--help]\n";
}

std::string scene_list_text(const std::vector<std::string>& scenes) {
    std::string out = "  ";
    // Column reached on the current line, counting the two spaces of indent.
    size_t width = 2;
    for (size_t i = 0; i < scenes.size(); ++i) {
        std::string item = scenes[i] + (i + 1 < scenes.size() ? "," : "");
        // Wraps before a line would pass 78 columns: at width 70 an 8-character item needs 70 + 8
        // + 1 = 79, so it moves down. The width > 2 test lets a name too long for any line stay on
        // the fresh line instead of leaving an empty one above it.
        if (width + item.size() + 1 > 78 && width > 2) {
            out += "\n  ";
            width = 2;
        }
        out += item + " ";
        width += item.size() + 1;
    }
    // Drops the space after the last item; with no scenes it takes one of the two indent spaces
    // instead.
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out + "\n";
}

// The option list is plain text, so a new option has to be added here, in usage_text and in
// parse_options. `scenes` may be empty, which leaves the Scenes heading with a blank line under
// it.
std::string help_text(const std::vector<std::string>& scenes, const std::string& data_dir) {
    std::string s = usage_text();
    s += "\nGlimmerbake, a cooking game for small children. The mouse is the finger.\n"
         "\nOptions:\n"
         "  --scene NAME      start at the scene NAME instead of the first one (the splash).\n"
         "  --data-dir PATH   keep the saved progress (an SQLite file) and screenshots in PATH.\n"
         "  --scenes-dir DIR  read the scene files from DIR instead of the installed ones.\n"
         "  --assets-dir DIR  read pictures, sounds and fonts from DIR instead of the installed ones.\n"
         "  --headless        run without a window and without sound, in fixed 1/60 s frames.\n"
         "  --frames N        quit after N frames.\n"
         "  --play FILE       run the play script FILE (commands below); exit status 0 when\n"
         "                    every check in it holds.\n"
         "  --trace           print one line per scene load, failed lookup and press.\n"
         "  --seed N          seed the game's random numbers, so a run can be repeated.\n"
         "  --check-scenes    check every scene file and the assets they name, then exit\n"
         "                    (non-zero on a problem).\n"
         "  --help, -h        print this text and exit.\n"
         "\nKeys: Escape = back (the device's back button), F12 = screenshot into the data folder.\n"
         "\nSaved progress lives by default in:\n  " +
         data_dir + "\n\nScenes:\n" + scene_list_text(scenes) +
         "\nPlay-script commands (one a line; # starts a comment; quote names with spaces):\n"
         "  start SCENE            load SCENE now\n"
         "  wait SECONDS           let game time pass\n"
         "  frames N               let N frames pass\n"
         "  tap NAME               press and release on the object NAME\n"
         "  press NAME / release   press on NAME; release the pointer\n"
         "  drag NAME to NAME      drag one object onto another\n"
         "  drag NAME by DX DY     drag an object by DX, DY world units\n"
         "  click CLASS.METHOD [N] click the first shown button bound to that method\n"
         "  tilt X Y Z             set the device's tilt\n"
         "  back                   press and release the back key\n"
         "  seed N                 seed the random numbers\n"
         "  set KEY VALUE          write a saved value\n"
         "  set static CLASS.FIELD VALUE   set a class-wide value\n"
         "  shot FILE              save the frame as a 1920x1080 PNG (window runs only)\n"
         "  expect scene NAME      expect requested NAME    expect active NAME\n"
         "  expect hidden NAME     expect store KEY VALUE   expect text NAME TEXT\n"
         "  expect static CLASS.FIELD VALUE\n";
    return s;
}

std::optional<AppOptions> parse_options(const std::vector<std::string>& args, std::string& error) {
    AppOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        // A reference to this element, so `a` still names the option in error messages after
        // value() has moved i on.
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            // Takes the next argument as it stands, even one that begins with dashes, and steps
            // past it so the loop doesn't read it as an option.
            out = args[++i];
            return true;
        };
        auto number = [&](auto& out) {
            std::string s;
            if (!value(s)) return false;
            auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
            // The whole text must be digits: "12x" stops early at the x, an empty string or a
            // leading plus doesn't parse, and too large a number is out of range. "-5" parses for
            // the signed frame count and fails on out < 0, so the default of -1, which means no
            // limit, can't be typed.
            if (ec != std::errc() || end != s.data() + s.size() || out < 0) {
                error = a + " needs a whole number, not \"" + s + "\"";
                return false;
            }
            return true;
        };
        if (a == "--scene") {
            if (!value(o.scene)) return std::nullopt;
        } else if (a == "--data-dir") {
            if (!value(o.data_dir)) return std::nullopt;
        } else if (a == "--scenes-dir") {
            if (!value(o.scenes_dir)) return std::nullopt;
        } else if (a == "--assets-dir") {
            if (!value(o.assets_dir)) return std::nullopt;
        } else if (a == "--play") {
            if (!value(o.play_file)) return std::nullopt;
        } else if (a == "--frames") {
            if (!number(o.frames)) return std::nullopt;
        } else if (a == "--seed") {
            unsigned long long s = 0;
            if (!number(s)) return std::nullopt;
            // Filled only when the option is given, so --seed 0 is still a seed and differs from
            // no seed.
            o.seed = s;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--check-scenes") {
            o.check_scenes = true;
        } else if (a == "--trace") {
            o.trace = true;
        } else if (a == "--help" || a == "-h") {
            // Only sets the flag; the arguments after it are still checked, and a bad one still
            // fails.
            o.help = true;
        } else {
            // Bare words end up here too, as there are no positional arguments.
            error = "unknown option \"" + a + "\"";
            return std::nullopt;
        }
    }
    return o;
}
