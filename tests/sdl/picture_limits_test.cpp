// Pictures that claim a huge size, or are huge, are refused before any raster
// is allocated: a one-line message naming the file, then the placeholder.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/sdl/asset_index.h"
#include "platform/sdl/picture_cache.h"
#include "platform/sdl/picture_limits.h"
#include "tests/sdl/sdl_test_support.h"

namespace gb {
namespace {

using test::ScratchDir;

// A PNG signature and IHDR chunk claiming w x h, with no pixel data after it.
std::string png_header(uint32_t w, uint32_t h) {
    // The length is passed because the next pieces hold zero bytes, where a plain C string would
    // end; the same form is kept throughout.
    std::string s("\x89PNG\r\n\x1a\n", 8);
    // The chunk length 0x0d is 13: four bytes each of width and height, then the five appended
    // last.
    s += std::string("\0\0\0\x0dIHDR", 8);
    // PNG stores numbers high byte first, so 30000 (0x7530) goes out as 00 00 75 30.
    for (uint32_t v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((v >> shift) & 0xff);
    s += std::string("\x08\x06\0\0\0", 5);
    s += std::string(4, '\0');  // CRC; the check never reaches it
    return s;
}

// Each rect takes 28 bytes, so 25000 of them come to about 700000 bytes. That stays under the
// 1048576 byte cap, so the element cap is what refuses the file.
std::string many_elements(int n) {
    std::string s = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)";
    for (int i = 0; i < n; ++i) s += R"(<rect width="1" height="1"/>)";
    return s + "</svg>";
}

// The tag is left open with a trailing space: each user adds its own attributes and must close it.
const char* kSvgOpen = R"(<svg xmlns="http://www.w3.org/2000/svg" )";

// Runs check_picture on bytes in memory, one table row at a time. Each refusal must give its own
// reason, so a file turned away by the wrong check still fails the test.
TEST(PictureLimits, EachHostileFileIsRefusedWithItsReason) {
    struct Case {
        const char* label;
        std::string bytes;
        bool svg;
        const char* why;  // nullptr: accepted
        // Expected size, compared only for accepted rows; refused rows put 0.
        int w, h;
    };
    // Units convert at 96 pixels an inch and round to the nearest: 30000pt * 96 / 72 = 40000,
    // 300mm * 96 / 25.4 = 1133.9, so 1134. The 8000x8000 PNG is within 8192 on each side, but its
    // 64000000 pixels exceed the total cap.
    const Case cases[] = {
        {"no size, big drawing", std::string(kSvgOpen) + R"(><rect width="40000" height="40000"/></svg>)", true,
         "declares no size", 0, 0},
        {"points", std::string(kSvgOpen) + R"(width="30000pt" height="30000pt"/>)", true,
         "claims 40000x40000 pixels, more than 8192 on a side", 0, 0},
        {"unit on one side", std::string(kSvgOpen) + R"(width="100" height="300mm"/>)", true, nullptr, 100, 1134},
        {"millimetres", std::string(kSvgOpen) + R"(width="3000mm" height="10mm"/>)", true, "claims 11339x38", 0, 0},
        {"percent falls to the viewBox", std::string(kSvgOpen) + R"(width="100%" height="50" viewBox="0 0 9000 9"/>)",
         true, "claims 9000x50", 0, 0},
        {"plain pixels", std::string(kSvgOpen) + R"(width="200" height="120"/>)", true, nullptr, 200, 120},
        {"viewBox only", std::string(kSvgOpen) + R"(viewBox="0 0 64 32"/>)", true, nullptr, 64, 32},
        {"inches", std::string(kSvgOpen) + R"(width="1in" height="2in"/>)", true, nullptr, 96, 192},
        {"infinite", std::string(kSvgOpen) + R"(width="1e999" height="1"/>)", true, "declares no size", 0, 0},
        {"many elements", many_elements(25000), true, "has more than 20000 elements", 0, 0},
        {"huge file", std::string(kSvgOpen) + R"(width="10" height="10">)" + std::string(2 << 20, ' ') + "</svg>",
         true, "bytes, more than 1048576", 0, 0},
        {"empty", "", true, "is empty", 0, 0},
        {"huge PNG header", png_header(30000, 30000), false, "claims 30000x30000 pixels", 0, 0},
        {"wide PNG header", png_header(8000, 8000), false, "more than 16777216 in all", 0, 0},
        {"zero PNG header", png_header(0, 10), false, "no size", 0, 0},
        {"not a PNG", "GIF89a and more bytes than a header needs..", false, "is not a PNG file", 0, 0},
        {"small PNG header", png_header(640, 480), false, nullptr, 640, 480},
    };
    for (const auto& c : cases) {
        int w = 0, h = 0;
        std::string why;
        const bool ok = check_picture(c.bytes, c.svg, w, h, why);
        EXPECT_EQ(ok, c.why == nullptr) << c.label << ": " << why;
        // Only a part of the message is matched, so the wording around it may change.
        if (c.why) {
            EXPECT_NE(why.find(c.why), std::string::npos) << c.label << ": " << why;
        } else {
            EXPECT_EQ(w, c.w) << c.label;
            EXPECT_EQ(h, c.h) << c.label;
        }
    }
}

// The caps leave every real picture of the game alone.
TEST(PictureLimits, EveryGamePicturePasses) {
    // Counts the files really checked, for the test after the loop.
    int checked = 0;
    for (auto& entry : std::filesystem::recursive_directory_iterator(GB_SOURCE_DIR "/assets/pictures")) {
        const bool svg = AssetIndex::is_svg(entry.path());
        // Other files in the folder are passed over; the extension match is exact, so ".PNG" would
        // be skipped too.
        if (!svg && entry.path().extension() != ".png") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        // The extra parentheses round the first iterator keep this from being parsed as a function
        // declaration.
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        int w = 0, h = 0;
        std::string why;
        EXPECT_TRUE(check_picture(bytes, svg, w, h, why)) << entry.path() << ": " << why;
        ++checked;
    }
    // Without this, a folder with no pictures would pass with nothing checked.
    EXPECT_GT(checked, 100);
}

// Gives each test a software renderer drawing into a 64x64 surface in memory, so no window is
// needed.
class HostilePictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface, nullptr);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
    }
    // Runs even when an assertion in SetUp fails, hence the null checks. The renderer goes before
    // the surface it draws into.
    void TearDown() override {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        SDL_Quit();
    }
    ScratchDir dir;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};

// Through the one loading path: each draws as the placeholder, named on one line.
TEST_F(HostilePictureTest, CacheDrawsThePlaceholderAndNamesTheFile) {
    dir.write("pictures/boundless.svg", std::string(kSvgOpen) + R"(><rect width="40000" height="40000"/></svg>)");
    dir.write("pictures/points.svg", std::string(kSvgOpen) + R"(width="30000pt" height="30000pt"><rect/></svg>)");
    dir.write("pictures/giant.png", png_header(30000, 30000));
    dir.write("pictures/crowd.svg", many_elements(25000));
    dir.write("pictures/fine.svg", std::string(kSvgOpen) + R"(width="40" height="20"><rect width="40" height="20"/></svg>)");
    AssetIndex index(dir.path());
    PictureCache cache(renderer, index);
    // A name with no file yields the placeholder texture to compare against. It is fetched before
    // any capture starts, so its own message stays out of the checked text.
    SDL_Texture* placeholder = cache.texture(cache.get("nothing_here", "s"), 10, 10);
    for (const char* name : {"boundless", "points", "giant", "crowd"}) {
        ::testing::internal::CaptureStderr();
        SDL_Texture* t = cache.texture(cache.get(name, "s"), 5000, 5000);
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(t, placeholder) << name;
        // The path is matched without its extension, so one check serves both the svg files and
        // the png.
        EXPECT_NE(said.find(std::string("picture \"") + name + "\": " + dir.path().string() + "/pictures/" + name),
                  std::string::npos)
            << said;
        EXPECT_NE(said.find("; drawing a placeholder\n"), std::string::npos) << said;
        // The first newline must be the last character. Empty output would slip through here, but
        // the two checks above catch it.
        EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line: " << said;
    }
    EXPECT_EQ(cache.raster_count(), 0u);
    // A sound file from the same folder must still draw, which shows the cache does not answer
    // everything with the placeholder.
    SDL_Texture* fine = cache.texture(cache.get("fine", "s"), 40, 20);
    EXPECT_NE(fine, placeholder);
    int w = 0, h = 0;
    SDL_QueryTexture(fine, nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, 40);
    EXPECT_EQ(h, 20);
}

}  // namespace
}  // namespace gb
