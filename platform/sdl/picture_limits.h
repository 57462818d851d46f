#pragma once
// Caps every picture file must pass before a single pixel is allocated for it.
// A file that claims a huge size (a PNG header saying 30000x30000, an SVG of
// 40000 "pt" or of no size at all around a huge drawing), a huge file, or an
// SVG of countless elements is refused here with a reason, and the cache draws
// its placeholder instead of letting the decoder try.
#include <cstddef>
#include <string>
#include <string_view>

namespace gb {

struct PictureLimits {
    static constexpr size_t kMaxSvgBytes = 1u << 20;     // our largest is ~60 KB
    static constexpr size_t kMaxPngBytes = 16u << 20;
    static constexpr size_t kMaxSvgElements = 20000;     // our largest has ~600
    static constexpr int kMaxSide = 8192;                // pixels, either side
    static constexpr long long kMaxPixels = 4096LL * 4096;  // one RGBA raster of 64 MB
};

// The largest file of that kind worth reading at all.
size_t max_picture_bytes(bool svg);

// Checks a picture file's bytes. On success `w` x `h` is its natural size in
// pixels (an SVG's in any unit nanosvg knows, at 96 dpi); otherwise `why` says,
// in a few words, what is wrong.
bool check_picture(std::string_view bytes, bool svg, int& w, int& h, std::string& why);

// The natural size an SVG declares on its root element, in every unit nanosvg
// reads (px, pt, pc, mm, cm, in, em, ex; "%" and a missing side fall back to
// the viewBox). False when it gives no size: nanosvg would then measure the
// drawing itself, which is what a hostile file exploits.
bool svg_natural_size(std::string_view svg, double& w, double& h);

}  // namespace gb
