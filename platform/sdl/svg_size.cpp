/*
 * Finds an SVG's size by scanning the text of its opening svg tag. svg_declared_size cuts that tag
 * out, attribute picks values from it and pixels turns them into numbers. A non-empty width or
 * height rules out the viewBox, and w and h are written only once both numbers have proved
 * positive.
 */
#include "platform/sdl/svg_size.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace gb {

namespace {

// The value of attribute `name` inside the tag text `tag`, or empty.
std::string_view attribute(std::string_view tag, std::string_view name) {
    size_t at = 0;
    while ((at = tag.find(name, at)) != std::string_view::npos) {
        // Whitespace must precede the name, so the width inside stroke-width="2" is passed over.
        bool starts = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\t' || tag[at - 1] == '\n' || tag[at - 1] == '\r');
        size_t p = at + name.size();
        while (p < tag.size() && (tag[p] == ' ' || tag[p] == '\t')) ++p;
        if (starts && p < tag.size() && tag[p] == '=') {
            ++p;
            while (p < tag.size() && (tag[p] == ' ' || tag[p] == '\t')) ++p;
            if (p < tag.size() && (tag[p] == '"' || tag[p] == '\'')) {
                size_t end = tag.find(tag[p], p + 1);
                if (end != std::string_view::npos) return tag.substr(p + 1, end - p - 1);
            }
            return {};
        }
        at = p;
    }
    return {};
}

// A length in pixels: a plain number or one ending in "px".
bool pixels(std::string_view v, float& out) {
    // strtof needs a terminating null, which a string_view does not promise; rest below points
    // into this copy.
    std::string s(v);
    char* end = nullptr;
    out = std::strtof(s.c_str(), &end);
    if (end == s.c_str()) return false;
    std::string_view rest(end);
    while (!rest.empty() && rest.back() == ' ') rest.remove_suffix(1);
    return (rest.empty() || rest == "px") && out > 0;
}

}  // namespace

bool svg_declared_size(std::string_view svg, int& w, int& h) {
    size_t open = svg.find("<svg");
    if (open == std::string_view::npos) return false;
    size_t close = svg.find('>', open);
    if (close == std::string_view::npos) return false;
    // Keeps the whitespace after "<svg", which attribute() needs in order to accept the first
    // name.
    std::string_view tag = svg.substr(open + 4, close - open - 4);

    float fw = 0, fh = 0;
    std::string_view width = attribute(tag, "width"), height = attribute(tag, "height");
    if (!width.empty() || !height.empty()) {
        // Both must be plain pixels; anything else is left to nanosvg.
        if (!pixels(width, fw) || !pixels(height, fh)) return false;
    } else {
        // "min-x min-y width height", separated by spaces or commas.
        std::string box(attribute(tag, "viewBox"));
        float v[4] = {0, 0, 0, 0};
        char* p = box.data();
        for (float& f : v) {
            while (*p == ',' || *p == ' ' || *p == '\t') ++p;
            char* end = nullptr;
            f = std::strtof(p, &end);
            // An absent viewBox leaves box empty, so the first strtof consumes nothing and ends
            // here.
            if (end == p) return false;
            p = end;
        }
        fw = v[2];
        fh = v[3];
        // The negated test also refuses NaN, which strtof can parse.
        if (!(fw > 0 && fh > 0)) return false;
    }
    // Rounding up turns a viewBox of "0 0 24.5 24" into 25 by 24, and 0.3 into 1 rather than 0.
    w = static_cast<int>(std::ceil(fw));
    h = static_cast<int>(std::ceil(fh));
    return w > 0 && h > 0;
}

}  // namespace gb
