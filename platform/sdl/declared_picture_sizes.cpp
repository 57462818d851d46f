#include "platform/sdl/declared_picture_sizes.h"

#include <fstream>

#include "platform/sdl/svg_size.h"

namespace gb {

namespace {

// The root element of an SVG comes first after its prologue; a PNG header is 24 bytes.
constexpr std::streamsize kHeadBytes = 64 * 1024;

std::string file_head(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string head(static_cast<size_t>(kHeadBytes), '\0');
    in.read(head.data(), kHeadBytes);
    head.resize(static_cast<size_t>(in.gcount()));
    return head;
}

}  // namespace

bool DeclaredPictureSizes::declared_size(const std::filesystem::path& path, Vec2& pixels) {
    std::string head = file_head(path);
    int w = 0, h = 0;
    bool ok = AssetIndex::is_svg(path) ? svg_declared_size(head, w, h) : png_declared_size(head, w, h);
    if (ok) pixels = {static_cast<float>(w), static_cast<float>(h)};
    return ok;
}

bool DeclaredPictureSizes::own_size(std::string_view picture, Vec2& pixels) {
    auto it = cache_.find(picture);
    if (it == cache_.end()) {
        Known known;
        Vec2 found{};
        if (const std::filesystem::path* file = index_.picture(picture)) {
            known.file = true;
            if (declared_size(*file, found)) known.size = found;
        }
        it = cache_.emplace(std::string(picture), known).first;
    }
    const Known& known = it->second;
    if (known.size) {
        pixels = *known.size;
        return true;
    }
    // A picture with no file has no size of its own, whatever a renderer would stand in for it.
    return known.file && fallback && fallback(picture, pixels);
}

}  // namespace gb
