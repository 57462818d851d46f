/*
 * Finds a picture's pixel size through the world's PictureSizes service and applies it to an
 * image, and separately reads the size out of a PNG header.
 */
#include "platform/engine/picture_size.h"

#include <cstdint>

#include "platform/engine/object.h"
#include "platform/engine/visuals.h"
#include "platform/engine/world.h"

namespace gb {

bool picture_own_size(const World& world, std::string_view picture, Vec2& pixels) {
    PictureSizes* sizes = world.system<PictureSizes>();
    return sizes && !picture.empty() && sizes->own_size(picture, pixels);
}

bool set_native_size(UiImage& image) {
    const GameObject* owner = image.owner();
    Vec2 own{};
    if (!owner || !picture_own_size(owner->world(), image.picture, own)) return false;
    image.set_native_size(own);
    return true;
}

namespace {

uint32_t big_endian(std::string_view b, size_t at) {
    // Going through unsigned char stops bytes of 0x80 and above from sign-extending into the
    // higher bits. Bytes 00 00 01 00 give 256.
    auto byte = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(b[at + i])); };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

}  // namespace

bool png_declared_size(std::string_view head, int& w, int& h) {
    // Signature, then the first chunk: length 13, type "IHDR", width, height.
    static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    // 24 bytes cover the signature (8), chunk length (4), type (4), width (4) and height (4), so
    // the reads at 16 and 20 stay in range.
    if (head.size() < 24 || head.substr(0, 8) != kSignature || head.substr(12, 4) != "IHDR") return false;
    uint32_t width = big_endian(head, 16), height = big_endian(head, 20);
    // The format allows up to 2^31 - 1; zero is not a picture.
    if (width == 0 || height == 0 || width > 0x7fffffffu || height > 0x7fffffffu) return false;
    w = static_cast<int>(width);
    h = static_cast<int>(height);
    return true;
}

}  // namespace gb
