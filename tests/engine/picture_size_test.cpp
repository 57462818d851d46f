// A picture's own size as scripts get it: PNG headers, SVG declarations, the
// lookup by asset name with its cache and fallback, and an image sized to it.
#include "platform/engine/picture_size.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/engine/object.h"
#include "platform/engine/registry.h"
#include "platform/engine/visuals.h"
#include "platform/engine/world.h"
#include "platform/headless/game.h"
#include "platform/sdl/declared_picture_sizes.h"

namespace fs = std::filesystem;

namespace {

// Feeds small hand-made PNG and SVG files to the size readers and checks the sizes they report.
// png_head builds just the start of a PNG, up to the end of the header fields, with no checksum or
// pixels, which is enough for the header tests and for a file on disk. The fixture writes a set of
// pictures into a temporary folder, and the lookup is asked for them by bare name, with a fallback
// that counts its calls. The last test goes through a whole Game and sizes an image from its
// picture.
std::string png_head(uint32_t w, uint32_t h, const char* chunk = "IHDR") {
    std::string b("\x89PNG\r\n\x1a\n", 8);
    // The explicit length matters: built from the bare literal, the string would end at its first
    // zero byte.
    b += std::string("\0\0\0\x0d", 4);
    b += chunk;
    // Writes both numbers with the highest byte first, as PNG stores them: 640 is 0x280 and goes
    // out as 00 00 02 80.
    for (uint32_t v : {w, h})
        for (int shift : {24, 16, 8, 0}) b += static_cast<char>((v >> shift) & 0xff);
    b += std::string("\x08\x06\0\0\0", 5);
    return b;
}

TEST(PictureSize, PngHeaders) {
    struct Case {
        const char* what;
        std::string head;
        bool ok;
        int w, h;
    };
    // 70000 does not fit in 16 bits, so it needs the upper bytes read as well. 0x80000000 is one
    // more than PNG's largest size of 2^31 - 1. Cutting at 20 bytes leaves the signature (8),
    // length (4), type (4) and width (4) but no height. The GIF text is 36 bytes long, so it is
    // refused for its content and not for being short.
    const Case cases[] = {
        {"plain", png_head(640, 320), true, 640, 320},
        {"large", png_head(70000, 3), true, 70000, 3},
        {"zero wide", png_head(0, 10), false, 0, 0},
        {"beyond the format", png_head(0x80000000u, 10), false, 0, 0},
        {"first chunk not IHDR", png_head(10, 10, "tEXt"), false, 0, 0},
        {"cut short", png_head(10, 10).substr(0, 20), false, 0, 0},
        {"not a PNG", "GIF89a" + std::string(30, '\0'), false, 0, 0},
        {"empty", "", false, 0, 0},
    };
    for (const auto& c : cases) {
        // Starting at -1 makes an output that was never written show up as a mismatch.
        int w = -1, h = -1;
        EXPECT_EQ(gb::png_declared_size(c.head, w, h), c.ok) << c.what;
        if (c.ok) {
            EXPECT_EQ(w, c.w) << c.what;
            EXPECT_EQ(h, c.h) << c.what;
        }
    }
}

class PictureSizeFiles : public testing::Test {
protected:
    // The process id keeps test processes that run at the same time out of each other's folder,
    // and the first remove_all clears what an earlier run with the same id may have left.
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("gb_picture_size_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "pictures" / "a");
        write("a/sized.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="420" height="180" viewBox="0 0 420 180"/>)");
        write("a/boxed.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 96 64.5"/>)");
        write("a/metric.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20mm" height="10mm"/>)");
        write("a/photo.png", png_head(33, 44));
        write("a/broken.png", "not a picture");
    }
    void TearDown() override { fs::remove_all(dir_); }
    void write(const std::string& rel, const std::string& text) {
        // The stream is a temporary, so the file is closed and complete by the end of this
        // statement, before anything reads it.
        std::ofstream(dir_ / "pictures" / rel, std::ios::binary) << text;
    }
    fs::path dir_;
};

TEST_F(PictureSizeFiles, SizesAsTheFilesDeclareThem) {
    // Takes the root folder; pictures are then asked for by name, without the subfolder or
    // extension: "sized" finds pictures/a/sized.svg.
    gb::DeclaredPictureSizes sizes(dir_);
    int asked = 0;
    sizes.fallback = [&](std::string_view, gb::Vec2& px) {
        ++asked;
        px = {75, 28};
        return true;
    };
    struct Case {
        const char* picture;
        bool ok;
        gb::Vec2 size;
    };
    // The viewBox height of 64.5 becomes 65. A length in mm and an unreadable PNG both go to the
    // fallback, which answers 75 x 28, while a name with no file fails without asking it.
    const Case cases[] = {
        {"sized", true, {420, 180}},
        {"boxed", true, {96, 65}},  // the viewBox, rounded up as the renderer does
        {"photo", true, {33, 44}},
        {"metric", true, {75, 28}},  // no plain size: the fallback answers
        {"broken", true, {75, 28}},
        {"nowhere", false, {}},  // no file: no size, and no stand-in
    };
    for (const auto& c : cases) {
        gb::Vec2 px{-1, -1};
        EXPECT_EQ(sizes.own_size(c.picture, px), c.ok) << c.picture;
        if (c.ok) {
            EXPECT_EQ(px.x, c.size.x) << c.picture;
            EXPECT_EQ(px.y, c.size.y) << c.picture;
        }
    }
    // One call for "metric" and one for "broken"; the pictures that declare a size must not reach
    // the fallback.
    EXPECT_EQ(asked, 2);

    // Each file is read once: the answer stays when the file changes afterwards.
    write("a/sized.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="1" height="1"/>)");
    gb::Vec2 px{};
    ASSERT_TRUE(sizes.own_size("sized", px));
    EXPECT_EQ(px.x, 420);
    // "metric" had an answer a moment ago, but that came from the fallback and was not kept, so
    // with the fallback removed the same question fails.
    sizes.fallback = nullptr;
    EXPECT_FALSE(sizes.own_size("metric", px));
}

TEST(PictureSize, ScriptsSizeAnImageToItsPictureHeadlessToo) {
    gb::Game g;
    gb::GameObject& o = g.world().create("cup_up");
    auto& image = o.add<gb::UiImage>();
    // Starts at a size that differs from the picture's, so that 160 x 160 can only have come from
    // the lookup.
    image.size = {10, 10};
    image.picture = "btn_home";  // a game picture, 160 x 160
    EXPECT_TRUE(gb::set_native_size(image));
    EXPECT_EQ(image.size.x, 160);
    EXPECT_EQ(image.size.y, 160);
    image.picture = "no_such_picture";
    EXPECT_FALSE(gb::set_native_size(image));
    EXPECT_EQ(image.size.x, 160) << "an unknown picture leaves the size alone";

    // A world without the service knows no sizes.
    gb::ScriptRegistry registry;
    // Made from a registry alone, without the Game that supplied the sizes above: the same picture
    // name now gives false.
    gb::World bare(registry);
    gb::Vec2 px{};
    EXPECT_FALSE(gb::picture_own_size(bare, "btn_home", px));
}

}  // namespace
