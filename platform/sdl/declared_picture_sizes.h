#pragma once
// Pictures' own sizes as their files declare them: an SVG's width and height
// (or its viewBox), a PNG's header. Needs no SDL and rasterises nothing, so
// the headless driver answers the same as the window. Each file is read once.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/picture_size.h"
#include "platform/sdl/asset_index.h"

namespace gb {

class DeclaredPictureSizes : public PictureSizes {
public:
    explicit DeclaredPictureSizes(const std::filesystem::path& assets_dir) : index_(assets_dir) {}

    // Asked for a picture whose file declares no plain pixel size (an SVG in
    // mm or %): in a window, the renderer, which knows it after rasterising.
    std::function<bool(std::string_view picture, Vec2& pixels)> fallback;

    bool own_size(std::string_view picture, Vec2& pixels) override;

    // The size the file at `path` declares; false when it declares none.
    static bool declared_size(const std::filesystem::path& path, Vec2& pixels);

private:
    struct Known {
        bool file = false;         // a file provides the picture
        std::optional<Vec2> size;  // what it declares
    };
    AssetIndex index_;
    std::map<std::string, Known, std::less<>> cache_;
};

}  // namespace gb
