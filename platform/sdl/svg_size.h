#pragma once
// The size an SVG declares for itself, read from its root element the way
// nanosvg (SDL2_image's SVG reader) reads it: width and height in pixels, or
// else the viewBox's. Lets a picture's own size be known without rasterising it.
#include <string_view>

namespace gb {

// False when the root element gives no usable size in plain pixels (units
// such as mm or %, or no size at all); then only rasterising tells.
bool svg_declared_size(std::string_view svg, int& w, int& h);

}  // namespace gb
