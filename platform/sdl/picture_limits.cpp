/*
 * Judges a picture from its bytes alone: sizes come from the PNG header or the text of the SVG's
 * root tag, and nothing is decoded. check_picture tests the byte count, then hands over to the PNG
 * or the SVG check, which stops at the first limit broken and puts the reason in `why`. The SVG
 * check gets its size from svg_natural_size, which turns attribute text into pixels. No state is
 * kept between calls.
 */
#include "platform/sdl/picture_limits.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace gb {

namespace {

constexpr double kDpi = 96;      // SDL_image hands nanosvg 96 dpi
constexpr double kFontSize = 12;  // nanosvg's default, for em and ex

bool space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The value of attribute `name` inside the tag text, or empty.
std::string_view attribute(std::string_view tag, std::string_view name) {
    size_t at = 0;
    while ((at = tag.find(name, at)) != std::string_view::npos) {
        // Whitespace must stand before the name, so "width" is not found inside "stroke-width".
        const bool starts = at > 0 && space(tag[at - 1]);
        size_t p = at + name.size();
        while (p < tag.size() && space(tag[p])) ++p;
        if (starts && p < tag.size() && tag[p] == '=') {
            ++p;
            while (p < tag.size() && space(tag[p])) ++p;
            if (p < tag.size() && (tag[p] == '"' || tag[p] == '\'')) {
                const size_t end = tag.find(tag[p], p + 1);
                if (end != std::string_view::npos) return tag.substr(p + 1, end - p - 1);
            }
            return {};
        }
        // Not the attribute after all: p is already past the name, so the search moves on and must
        // end.
        at = p;
    }
    return {};
}

// A length in pixels; 0 for a missing, relative or unreadable one.
double length(std::string_view v) {
    std::string s(v);
    char* end = nullptr;
    const double n = std::strtod(s.c_str(), &end);
    // Zero and negative lengths count as missing too, so the caller has one value to test before
    // it turns to the viewBox.
    if (end == s.c_str() || !std::isfinite(n) || n <= 0) return 0;
    std::string_view unit(end);
    while (!unit.empty() && space(unit.front())) unit.remove_prefix(1);
    while (!unit.empty() && space(unit.back())) unit.remove_suffix(1);
    if (unit.empty() || unit == "px") return n;
    // "10pt" gives 10 * 96 / 72 = 13.33 pixels.
    if (unit == "pt") return n * kDpi / 72;
    if (unit == "pc") return n * kDpi / 6;
    if (unit == "mm") return n * kDpi / 25.4;
    if (unit == "cm") return n * kDpi / 2.54;
    if (unit == "in") return n * kDpi;
    if (unit == "em") return n * kFontSize;
    if (unit == "ex") return n * kFontSize * 0.52;
    return 0;  // "%" of nothing, or a unit nanosvg does not know
}

bool view_box(std::string_view tag, double& w, double& h) {
    std::string box(attribute(tag, "viewBox"));
    double v[4] = {0, 0, 0, 0};
    const char* p = box.c_str();
    // Four numbers parted by spaces or commas: "0 0 40,30" gives 40 x 30. With fewer than four,
    // strtod stops where it began and w and h stay untouched.
    for (double& f : v) {
        while (*p == ',' || space(*p)) ++p;
        char* end = nullptr;
        f = std::strtod(p, &end);
        if (end == p) return false;
        p = end;
    }
    w = v[2];
    h = v[3];
    return std::isfinite(w) && std::isfinite(h) && w > 0 && h > 0;
}

uint32_t big_endian(const unsigned char* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

bool fits(double w, double h, std::string& why) {
    if (w > PictureLimits::kMaxSide || h > PictureLimits::kMaxSide) {
        // Capped before rounding: llround has no defined result for a value beyond long long, such
        // as an infinite length.
        why = "claims " + std::to_string(std::llround(std::min(w, 1e12))) + "x" +
              std::to_string(std::llround(std::min(h, 1e12))) + " pixels, more than " +
              std::to_string(PictureLimits::kMaxSide) + " on a side";
        return false;
    }
    return true;
}

bool check_png(std::string_view bytes, int& w, int& h, std::string& why) {
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The 33 bytes asked for below are the signature's 8 and a whole IHDR chunk: 4 of length, 4 of
    // type, 13 of data, 4 of checksum. They keep the reads up to b + 23 inside the data.
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    // Signature, then the IHDR chunk: length 13, "IHDR", width, height.
    if (bytes.size() < 33 || !std::equal(kSignature, kSignature + 8, b) || bytes.substr(12, 4) != "IHDR") {
        why = "is not a PNG file";
        return false;
    }
    const uint32_t pw = big_endian(b + 16), ph = big_endian(b + 20);
    if (pw == 0 || ph == 0) {
        why = "has a PNG header of no size";
        return false;
    }
    if (!fits(pw, ph, why)) return false;
    // fits has held both sides to 8192, so the product cannot overflow and the casts to int lose
    // nothing. 8192x2048 is exactly the limit and passes; 8192x2049 does not.
    if (static_cast<long long>(pw) * ph > PictureLimits::kMaxPixels) {
        why = "claims " + std::to_string(pw) + "x" + std::to_string(ph) + " pixels, more than " +
              std::to_string(PictureLimits::kMaxPixels) + " in all";
        return false;
    }
    w = static_cast<int>(pw);
    h = static_cast<int>(ph);
    return true;
}

bool check_svg(std::string_view bytes, int& w, int& h, std::string& why) {
    // Closing tags and comments have a '<' as well, so the count runs higher than the number of
    // elements.
    if (std::count(bytes.begin(), bytes.end(), '<') > static_cast<std::ptrdiff_t>(PictureLimits::kMaxSvgElements)) {
        why = "has more than " + std::to_string(PictureLimits::kMaxSvgElements) + " elements";
        return false;
    }
    double fw = 0, fh = 0;
    if (!svg_natural_size(bytes, fw, fh)) {
        why = "declares no size (width and height, or a viewBox)";
        return false;
    }
    if (!fits(fw, fh, why)) return false;
    // Rounded up, so 40.2 becomes 41 and 0.3 still gets a pixel. fits ran first, which keeps the
    // cast in range.
    w = std::max(1, static_cast<int>(std::ceil(fw)));
    h = std::max(1, static_cast<int>(std::ceil(fh)));
    return true;
}

}  // namespace

size_t max_picture_bytes(bool svg) { return svg ? PictureLimits::kMaxSvgBytes : PictureLimits::kMaxPngBytes; }

bool svg_natural_size(std::string_view svg, double& w, double& h) {
    const size_t open = svg.find("<svg");
    if (open == std::string_view::npos) return false;
    const size_t close = svg.find('>', open);
    if (close == std::string_view::npos) return false;
    const std::string_view tag = svg.substr(open + 4, close - open - 4);

    // Like nanosvg: a side without a length of its own takes the viewBox's.
    w = length(attribute(tag, "width"));
    h = length(attribute(tag, "height"));
    double vw = 0, vh = 0;
    // Each side falls back by itself: width="100%" height="20" with a viewBox of "0 0 40 30" gives
    // 40 x 20.
    if ((w <= 0 || h <= 0) && view_box(tag, vw, vh)) {
        if (w <= 0) w = vw;
        if (h <= 0) h = vh;
    }
    return w > 0 && h > 0;
}

bool check_picture(std::string_view bytes, bool svg, int& w, int& h, std::string& why) {
    // The byte count goes first, so an oversized file is refused before its text is scanned.
    if (bytes.size() > max_picture_bytes(svg)) {
        why = "is " + std::to_string(bytes.size()) + " bytes, more than " + std::to_string(max_picture_bytes(svg));
        return false;
    }
    if (bytes.empty()) {
        why = "is empty";
        return false;
    }
    return svg ? check_svg(bytes, w, h, why) : check_png(bytes, w, h, why);
}

}  // namespace gb
