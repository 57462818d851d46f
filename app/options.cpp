#include "app/options.h"

#include <charconv>

const char* usage_text() {
    return "usage: glimmerbake [--scene NAME] [--data-dir PATH] [--scenes-dir DIR] [--headless]\n"
           "                   [--frames N] [--play FILE] [--trace] [--seed N] [--check-scenes]\n";
}

std::optional<AppOptions> parse_options(const std::vector<std::string>& args, std::string& error) {
    AppOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        auto number = [&](auto& out) {
            std::string s;
            if (!value(s)) return false;
            auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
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
        } else if (a == "--play") {
            if (!value(o.play_file)) return std::nullopt;
        } else if (a == "--frames") {
            if (!number(o.frames)) return std::nullopt;
        } else if (a == "--seed") {
            unsigned long long s = 0;
            if (!number(s)) return std::nullopt;
            o.seed = s;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--check-scenes") {
            o.check_scenes = true;
        } else if (a == "--trace") {
            o.trace = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else {
            error = "unknown option \"" + a + "\"";
            return std::nullopt;
        }
    }
    return o;
}
