#pragma once
// A picture's own size, for the scripts that size an image to its picture
// ("resized to its picture's own size"). The app and the test driver add a
// PictureSizes service to the world; without one no size is known and the
// image keeps the size its scene data gave it.
#include <string_view>

#include "platform/engine/math.h"
#include "platform/engine/system.h"

namespace gb {

class UiImage;
class World;

class PictureSizes : public System {
public:
    // The picture's own size in pixels; false when the picture is unknown or
    // declares no usable size.
    virtual bool own_size(std::string_view picture, Vec2& pixels) = 0;
};

// Through the world's PictureSizes service; false without one.
bool picture_own_size(const World& world, std::string_view picture, Vec2& pixels);

// Sets the image's size to its picture's own size (UiImage::set_native_size);
// false, leaving the size alone, when that is not known.
bool set_native_size(UiImage& image);

// The size a PNG declares in its header (the IHDR chunk), from the file's
// first bytes; false when they are not a PNG header.
bool png_declared_size(std::string_view head, int& w, int& h);

}  // namespace gb
